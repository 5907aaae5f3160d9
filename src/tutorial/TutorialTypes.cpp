/*
 * Registers the tutorial's types with the engine in two groups: the catalogue with its tutorial
 * and step types, then the controller, the shield, the spotlight types and `TextTutorial`.
 */
#include "tutorial/TutorialTypes.h"

#include "engine/scene/Types.h"
#include "tutorial/PointerShield.h"
#include "tutorial/TutorialController.h"
#include "tutorial/data/SOTutorial.h"
#include "tutorial/spotlight/FocusItem.h"
#include "tutorial/spotlight/TutorialFocusItem.h"

namespace tuskwatch {

void RegisterTutorialTypes(Types& types) {
    types.Add<SOTutorial, SOTutorialType, SOGridTutorial, SOUITutorial, SOUIWorldTutorial>();
    types.Add<TutorialController, PointerShield, FocusItem, TutorialFocusItem, TextTutorial>();
}

}  // namespace tuskwatch
