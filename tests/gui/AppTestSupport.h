#pragma once
// A whole program on the offscreen platform: settings in a temporary folder, no desktop
// registration, and every modal question answered by the recorders.
#include <QTemporaryDir>
#include <memory>

#include "GuiTestSupport.h"
#include "app/CHaldenApp.h"

// Points the program's settings at a temporary folder for the life of the test program.
void UseTemporarySettings(const QTemporaryDir& dir);

// Starts a program with the given command line; nullptr-safe accessors through it.
std::unique_ptr<CHaldenApp> StartApp(const QStringList& arguments = {});
