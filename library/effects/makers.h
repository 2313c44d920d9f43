// Makers begin an effect owned by `c`. Register(), RegisterWithClones(), RegisterOn() or
// RegisterFor() ends it.
#pragma once

#include "script_api.h"

// ---- Activated effects
Effect Activation(Card c, EventCode event = EVENT_FREE_CHAIN);  // of a Spell or Trap card
Effect Ignition(Card c, Location range);
Effect Quick(Card c, Location range, EventCode event = EVENT_FREE_CHAIN);
Effect ForcedQuick(Card c, Location range, EventCode event);
Effect FlipEffect(Card c);
Effect OptionalFlipEffect(Card c);  // "FLIP: you can ..."
// Without a range a trigger answers what happens to its own card; with one, to any card.
Effect OptionalTrigger(Card c, EventCode event);
Effect OptionalTrigger(Card c, Location range, EventCode event);
Effect ForcedTrigger(Card c, EventCode event);
Effect ForcedTrigger(Card c, Location range, EventCode event);

// ---- Continuous effects, which run at once on an event or as a replacement
Effect Watcher(Card c, Code event);                  // of its own card
Effect Watcher(Card c, Location range, Code event);  // of any card
Effect DuelWatcher(Card c, Code event);              // for RegisterFor()

// ---- Lasting effects. The forms without a range are for RegisterFor().
Effect SingleEffect(Card c, Code code);
Effect EquipEffect(Card c, Code code);
Effect FieldEffect(Card c, Location range, Code code);
Effect FieldEffect(Card c, Code code);
Effect PlayerEffect(Card c, Location range, Code code, Side players);
Effect PlayerEffect(Card c, Code code, Side players);
// A field effect on the monsters in those players' Monster Zones that pass the filter.
Effect MonstersEffect(Card c, Location range, Code code, Side players, Filter covered = {});

// The card's own Special Summon procedure, from that place.
Effect SummonProcedure(Card c, Location range);
