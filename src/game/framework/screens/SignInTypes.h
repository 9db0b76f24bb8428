#pragma once

// Registers the sign-in screen, its agreement window and zone row, the main menu and its counter
// with the component registry, and the screens with the screen registry. Call once at start-up
// after RegisterFrameworkTypes; calling it again does no harm.
//
// Template properties:
//   LoginPanels     Toggle "Toggle", crt_haoyouLoginBtn "crt_haoyouLoginBtn",
//                   crt_info "show_par/list/crt_info" (paths from the screen),
//                   paritemPrefab "PanelPrefab/Item/paritem" (a template path),
//                   type (login mode 1 account service, 2 second platform, 4 tester; without it
//                   the settings' login_mode decides)
//   LoginGameInfos  window, user, self, title, usergo, selfgo (paths from the screen; defaults
//                   "window", "window/user", "window/self", "window/title", "window/usergo",
//                   "window/selfgo")
void RegisterSignInTypes();
