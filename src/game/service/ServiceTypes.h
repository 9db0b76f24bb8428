#pragma once

// Registers the component types and screens of titles, reincarnation and the scheduler.
void RegisterServiceTypes();
