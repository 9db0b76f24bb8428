// The maps screens may use battle's rules: this need points down.
int FrontLine();
int FieldWidth() { return 12; }
int Centre() { return FrontLine(); }
