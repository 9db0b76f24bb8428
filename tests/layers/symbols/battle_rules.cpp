// A rules function that calls a screen of the maps subsystem through a declaration written by
// hand: no include shows it, only the library's symbols do.
int FieldWidth();
int FrontLine() { return FieldWidth() / 2; }
