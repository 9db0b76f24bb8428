#pragma once

// Tells the ui test driver (ui/driver/TestDriver.h) where the game's toasts and dialog are: the
// toasts are the texts of the labels the toast shows, the dialog the title and body text of the
// open Alert.
void RegisterDriverProviders();
