/*
 * Enters the UI component types in the ClassRegistry, in three groups: visible and interactive
 * parts, canvas parts, and layout parts. A new UI class joins them by being added to one of these
 * lists.
 */
#include "engine/ui/UiClasses.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollCues.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Quenby {

void RegisterUiClasses() {
    ClassRegistry::Add<Image, Text, Outline, Button, InputField, ScrollView, ScrollCues>();
    ClassRegistry::Add<Canvas, CanvasScaler, CanvasGroup, Mask>();
    ClassRegistry::Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, ContentSizeFitter>();
}

}  // namespace Quenby
