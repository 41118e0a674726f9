#pragma once

class MainWindow;
class Platform;
class Prompts;
struct Module1;

// Registers every child screen the main menu and the screens can open.
void registerScreens(MainWindow& window, Module1& module, Platform& platform, Prompts& prompts);
