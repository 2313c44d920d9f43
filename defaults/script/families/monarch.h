// What the Monarch cards share: the Tribute Summon with one Tribute that was itself Tribute
// Summoned, and the note of a Tribute's Attribute that strengthens a summon trigger.
#pragma once

#include "card_script.h"

namespace monarch {

inline bool IsSpellTrap(Card c) { return c.IsSetCard(SET_MONARCH) && c.IsSpellTrap(); }

// It can also be Tribute Summoned or Set with 1 Tribute, if that Tribute was Tribute Summoned.
inline void AddOneTributeProcedure(Card c, Passcode id) {
  TributeProcedure one = {
      .min = 1, .max = 1, .description = aux::Stringid(id, 0), .filter = [](Card tribute, Player) {
        return tribute.IsTributeSummoned();
      }};
  aux::AddNormalSummonProcedure(c, one);
  aux::AddNormalSetProcedure(c, one);
}

// Notes on the trigger's label, 1 or 0, whether the Tributes of the card's latest summon included
// a monster of that Attribute.
inline void AddTributeCheck(Card c, Effect trigger, Attribute attribute) {
  SingleEffect(c, EFFECT_MATERIAL_CHECK)
      .SetLabelObject(trigger)
      .SetLabel(attribute)
      .SetValue([](Effect e, Card self) {
        Attribute wanted = e.GetLabel<Attribute>();
        bool has = self.GetMaterial().IsExists([wanted](Card m) { return m.IsAttribute(wanted); });
        e.GetLabelObject<Effect>().SetLabel(has ? 1 : 0);
      })
      .Register();
}

// Reads the note, and clears it.
inline bool TakeTributeNote(Effect trigger) {
  if (trigger.GetLabel() != 1) return false;
  trigger.SetLabel(0);
  return true;
}

inline bool WasTributeSummoned(const Call& call) { return call.Handler().IsTributeSummoned(); }

}  // namespace monarch
