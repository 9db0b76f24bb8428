#pragma once

// Registers the progress trackers (novice guide, welfare tasks), the guide bar and the
// advertisement-reward screen with the component and screen registries. Call once at start-up
// after RegisterFrameworkTypes; calling it again does no harm.
void RegisterTrackerTypes();

// Points the progress reports (framework::ProgressHooks) and the hero operations' guide calls
// (HeroHooks) at the trackers. The composition root calls it; running it again does no harm.
void InstallTrackerHooks();
