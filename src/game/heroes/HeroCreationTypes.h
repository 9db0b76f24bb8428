#pragma once

// Registers the hero-creation stage (HeroStages), its class cells (HeroItem) and the further-hero
// button (Heroes) with the component registry, and the stage with the screen registry. Call once
// at start-up after RegisterFrameworkTypes; calling it again does no harm.
//
// Template properties:
//   HeroItem  index 0 (the class number: 1 warrior, 2 mage, 3 Taoist)
void RegisterHeroCreationTypes();
