#pragma once

// The widget toolkit: every widget is a component on a scene object (engine/Object.h), laid out
// by its RectTransform, drawn by DrawScene (UiScene.h) through a Painter and touched through a
// TouchRouter. This header includes them all.

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Dropdown.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/LayoutGroup.h"
#include "ui/LayoutPass.h"
#include "ui/Mask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Selectable.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/TouchRouter.h"
#include "ui/UiScene.h"

namespace ui {

// Registers every widget type with the engine's component registry (engine/ComponentTypes.h)
// under the names below, with a property loader and a saver (so Instantiate of a live object
// copies the widget's current state; event listeners are not copied). Call once at start-up,
// before templates load; calling it again does no harm.
//
// Screen templates (JSON files under assets/, see engine/Template.h for the node form) declare
// widgets in a node's "components" list: { "type": "<name>", <properties> }. Every property is
// optional. Colours are [r, g, b], [r, g, b, a] (0..1), "#RRGGBB", "#RRGGBBAA" or a colour
// name ("red", "white", "grey", ...); vectors are [x, y]. Coordinates are canvas pixels of the
// 720 x 1280 canvas, origin top-left, y down: an anchor or pivot of [0, 0] is the top-left
// corner, [1, 1] the bottom-right one. Paths to other objects are relative to the widget's
// object ("Viewport/Content"; "../X" starts one level up; "/A/B" from the scene root).
//
//  RectTransform  anchor: preset "top-left" | "top" | "top-right" | "left" | "center" | "right" |
//                   "bottom-left" | "bottom" | "bottom-right" | "stretch" | "stretch-top" |
//                   "stretch-middle" | "stretch-bottom" | "stretch-left" | "stretch-center" |
//                   "stretch-right" (sets the anchors, and the pivot to the anchor point on
//                   pinned axes, 0.5 on stretched ones; stretched axes get sizeDelta 0);
//                 anchorMin, anchorMax, pivot [0.5, 0.5 by default], sizeDelta or size
//                   [100, 100], anchoredPosition [0, 0]; the node's "position" adds to it;
//                 margins [left, top, right, bottom] (insets from stretched anchors);
//                 offsetMin [left, top] / offsetMax [right, bottom] (corner offsets from the
//                   anchor points, read after the others).
//                 An object without a RectTransform covers its parent's rectangle.
//  Canvas         sortingOrder 0, overrideSorting false. A Canvas with no Canvas above it
//                   covers the whole canvas; only objects below a Canvas are drawn/touched.
//  CanvasGroup    alpha 1, interactable true, blocksRaycasts true.
//  Text           text "", fontSize 24, color white, fontStyle "Normal" | "Bold" | "Italic" |
//                   "BoldAndItalic", alignment "UpperLeft" | "UpperCenter" | "UpperRight" |
//                   "MiddleLeft" | "MiddleCenter" | "MiddleRight" | "LowerLeft" |
//                   "LowerCenter" | "LowerRight", richText true, lineSpacing 1,
//                   horizontalOverflow "Wrap" | "Overflow", verticalOverflow "Overflow" |
//                   "Truncate", raycastTarget false.
//  Shadow, Outline  effectColor [0, 0, 0, 0.5], distance [1, 1] (drawn under the Text).
//  Image          sprite "" (resource path), color white, imageType "Simple" | "Sliced" |
//                   "Tiled" | "Filled", fillMethod "Horizontal" | "Vertical" | "Radial90" |
//                   "Radial180" | "Radial360", fillAmount 1, fillOrigin 0, fillClockwise true,
//                   preserveAspect false, raycastTarget true. No sprite: a rectangle of the
//                   colour ([0, 0, 0, 0] gives an invisible touch blocker).
//  RawImage       texture "" (resource path), color white, raycastTarget true.
//  Button         interactable true, targetGraphic "" (this object's graphic), normalColor,
//                   pressedColor, selectedColor, disabledColor (state tints), longPressTime 0.5.
//  Toggle         the Button keys but longPressTime, and isOn false, group "" (path of the
//                   ToggleGroup object, e.g. ".."), graphic "" (check mark; default child
//                   "Background/Checkmark" or "Checkmark").
//  ToggleGroup    allowSwitchOff false.
//  Slider         the Button keys but longPressTime (interactable false by default), minValue 0,
//                   maxValue 1, value 0, wholeNumbers false, direction "LeftToRight" |
//                   "RightToLeft" | "BottomToTop" | "TopToBottom", fillRect "" (default
//                   "Fill Area/Fill"), handleRect "" (default "Handle Slide Area/Handle").
//  Dropdown       the Button keys but longPressTime, options [texts or {"text", "image"}],
//                   value 0, captionText "" (default child "Label"), captionImage "",
//                   listColor, itemColor, selectedItemColor, itemTextColor, itemHeight 0 (the
//                   dropdown's height).
//  InputField     the Button keys but longPressTime, text "", characterLimit 0 (none),
//                   contentType "Standard" | "IntegerNumber" | "DecimalNumber" |
//                   "Alphanumeric" | "Password", lineType "SingleLine" | "MultiLine",
//                   readOnly false, textComponent "" (default child "Text"), placeholder ""
//                   (default child "Placeholder").
//  ScrollRect     content "" (default "Viewport/Content"), viewport "" (default child
//                   "Viewport", else this object; it gets a Mask when it has none),
//                   horizontal true, vertical true, movementType "Clamped" | "Elastic" (as
//                   Clamped) | "Unrestricted", inertia true, decelerationRate 0.135,
//                   scrollSensitivity 40 (pixels per wheel notch).
//  Mask, RectMask2D  showMaskGraphic true.
//  HorizontalLayoutGroup, VerticalLayoutGroup  padding (number, [left, top, right, bottom] or
//                   {"left", ...}) 0, spacing 0, childAlignment "UpperLeft" (the Text
//                   alignment names), childControlWidth false, childControlHeight false,
//                   childForceExpandWidth false, childForceExpandHeight false,
//                   reverseArrangement false.
//  GridLayoutGroup  padding, childAlignment, cellSize [100, 100], spacing [0, 0],
//                   startCorner "UpperLeft" | "UpperRight" | "LowerLeft" | "LowerRight",
//                   startAxis "Horizontal" | "Vertical", constraint "Flexible" |
//                   "FixedColumnCount" | "FixedRowCount", constraintCount 2.
//  ContentSizeFitter  horizontalFit, verticalFit: "Unconstrained" | "MinSize" | "PreferredSize".
//  LayoutElement  ignoreLayout false, minWidth, minHeight, preferredWidth, preferredHeight,
//                   flexibleWidth, flexibleHeight (-1: not set).
//
// Enumerations may also be given by their index. A property of the wrong form makes the
// template fail to load with an error naming the property.
void RegisterWidgetTypes();

}  // namespace ui
