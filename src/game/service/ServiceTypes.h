#pragma once

// Registers the component types and screens of the skill screens, the book store, the service
// hall, titles, reincarnation and the scheduler. Call once at start-up after
// RegisterFrameworkTypes; calling it again does no harm.
//
// Template properties:
//   SkillPanels     SetSkill false, container, crt_study, skillPrefab, battlePrefab, bookPrefab
//   BookStores      container, bookPrefab
void RegisterServiceTypes();
