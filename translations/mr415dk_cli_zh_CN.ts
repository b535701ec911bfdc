<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>mr::ReportPdf</name>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>整机设置</source>
        <translation>整机设置</translation>
    </message>
</context>
</TS>
