#pragma once

// Registers the component types and screens of the skill screens, the book store and the service
// hall. Call once at start-up after RegisterFrameworkTypes; calling it again does no harm.
//
// Template properties:
//   SkillPanels     SetSkill false, container, crt_study, skillPrefab, battlePrefab, bookPrefab
//   BookStores      container, bookPrefab
//   ShowHallButton  panel "服务中心" (the object name of the screen under the main canvas)
void RegisterServiceTypes();
