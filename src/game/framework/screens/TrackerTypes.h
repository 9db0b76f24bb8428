#pragma once

// Registers the progress trackers (novice guide, welfare tasks), the guide bar and the
// advertisement-reward screen with the component and screen registries. Call once at start-up
// after RegisterFrameworkTypes; calling it again does no harm.
void RegisterTrackerTypes();
