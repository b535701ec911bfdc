#pragma once
// Command numbers of the menu, the toolbar and the accelerator table. They keep the values
// the program's resources have always used, so a command is the same number everywhere.
namespace mr {

inline constexpr int kCmdFileNew = 57600;
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdFileSave = 57603;
inline constexpr int kCmdFileSaveAs = 57604;
inline constexpr int kCmdFilePrintSetup = 57606;
inline constexpr int kCmdFilePrint = 57607;
inline constexpr int kCmdFilePrintPreview = 57609;
inline constexpr int kCmdRecentFile1 = 57616;  // 57616..57619: the four recent files
inline constexpr int kCmdAppAbout = 57664;
inline constexpr int kCmdAppExit = 57665;
inline constexpr int kCmdHelpFinder = 57667;
inline constexpr int kCmdHelpContents = 57669;
inline constexpr int kCmdHelp = 57670;
inline constexpr int kCmdNextPane = 57680;
inline constexpr int kCmdPrevPane = 57681;
inline constexpr int kCmdViewToolbar = 59392;
inline constexpr int kCmdViewStatusBar = 59393;

inline constexpr int kCmdRead = 32771;
inline constexpr int kCmdWrite = 32772;
inline constexpr int kCmdPortCom1 = 32773;
inline constexpr int kCmdPortCom2 = 32775;
inline constexpr int kCmdPortCom3 = 32776;
inline constexpr int kCmdPortCom4 = 32777;
inline constexpr int kCmdOnlineTuning = 32778;
inline constexpr int kCmdEditChannel = 32780;
inline constexpr int kCmdSideKey = 32782;
inline constexpr int kCmdOptionalFunctions = 32783;
inline constexpr int kCmdDtmf = 32785;
inline constexpr int kCmdHighPowerTuning = 32786;
inline constexpr int kCmdLowPowerTuning = 32787;
// Items of our own in the programming menu.
inline constexpr int kCmdVerifyAfterWrite = 32801;
inline constexpr int kCmdBackupBeforeWrite = 32802;
inline constexpr int kCmdOpenBackups = 32803;
inline constexpr int kCmdStation = 32804;
inline constexpr int kCmdPreviewBeforeWrite = 32805;
inline constexpr int kCmdRestoreBackup = 32806;
inline constexpr int kCmdCompareWithRadio = 32807;
// The File menu's channel lists.
inline constexpr int kCmdImportCsv = 32810;
inline constexpr int kCmdExportCsv = 32811;
// The File menu's channel plans.
inline constexpr int kCmdFileNewFromPlan = 32812;
inline constexpr int kCmdApplyPlan = 32813;
inline constexpr int kCmdSaveAsPlan = 32814;

// Commands of this program that the radio's resources never had.
inline constexpr int kCmdFileExportPdf = 32800;
// The Edit menu's history of the document.
inline constexpr int kCmdEditUndo = 32820;
inline constexpr int kCmdEditRedo = 32821;
// The Edit menu's clipboard.
inline constexpr int kCmdEditCut = 32822;
inline constexpr int kCmdEditCopy = 32823;
inline constexpr int kCmdEditPaste = 32824;
// The Edit menu's selecting and rearranging of channels.
inline constexpr int kCmdSelectAllChannels = 32840;
inline constexpr int kCmdMoveChannelsUp = 32841;
inline constexpr int kCmdMoveChannelsDown = 32842;
inline constexpr int kCmdInsertChannel = 32843;
inline constexpr int kCmdDeleteChannels = 32844;
inline constexpr int kCmdClearChannels = 32845;
inline constexpr int kCmdSortChannels = 32846;

}  // namespace mr
