#pragma once

// The welfare hub, its tabs and their cells.
void RegisterWelfareTypes();
