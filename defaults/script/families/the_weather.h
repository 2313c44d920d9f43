// What the Weather cards share: the Spells and Traps that lend their effect to the Weather
// monsters in their own and the next columns, the monsters' return from banishment after paying for
// one, and the Weather Spells and Traps that the monsters place face-up.
#pragma once

#include "card_script.h"

namespace the_weather {

inline bool Is(Card c) { return c.IsSetCard(SET_THE_WEATHER); }

// A Weather Spell or Trap other than a Field Spell that may come face-up on your field.
inline bool IsPlaceable(Card c, Player tp) {
  return c.IsSpellTrap() && Is(c) && !c.IsType(TYPE_FIELD) && !c.IsForbidden() &&
         c.CheckUniqueOnField(tp);
}

inline Query Placeable(Player tp, Location places) {
  return Own(tp, places).Where([tp](Card c) { return IsPlaceable(c, tp); });
}

// Face-up in your Spell & Trap Zone, without being activated.
inline void Place(Card card, Player tp) {
  Duel::MoveToField(card, tp, {.to = tp, .location = LOCATION_SZONE, .position = POS_FACEUP});
}

// The cost of a lent effect: the opponent is shown which effect it is, then the monster that holds
// it banishes itself.
inline const Callback& AnnouncedSelfBanish() {
  static const Callback cost = Cost::AND({Cost::HintSelectedEffect, Cost::SelfBanish});
  return cost;
}

inline bool InCoveredColumn(Effect e, Card c) {
  return c.IsType(TYPE_EFFECT) && Is(c) && c.GetSequence() < 5 &&
         e.GetHandler().GetColumnGroup(1, 1).IsContains(c);
}

// While this card is face-up in the Spell & Trap Zone, the Weather Effect monsters in your Main
// Monster Zones of its column and the columns next to it have `lent`, which it never uses itself.
inline void LendToColumns(Card c, Effect lent) {
  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetRange(LOCATION_SZONE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(InCoveredColumn)
      .SetLabelObject(lent)
      .Register();
}

// "If this card is banished to pay for the effect of a Weather card: you can Special Summon it
// during the Standby Phase of the next turn." The flag waits for the first Standby Phase that is
// played in a later turn, and that one uses it up whether or not the card could return there; one
// that is skipped, or lies in a turn skipped whole, hands it on. This turn's Standby Phase, under
// way or still to come, does not count, and the card is not offered there.
inline void AddStandbyReturn(Card c, Passcode id) {
  Effect marker =
      Watcher(c, EVENT_REMOVE)
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
          .SetOperation([id](const Call& call) {
            if (!call.re) return;
            Card self = call.Handler();
            if (!self.IsReason(REASON_COST) || !Is(call.re.GetHandler())) return;
            call.e.SetLabel(Duel::GetTurnCount() + 1);
            self.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE |
                                            PHASE_STANDBY | RESET_PLAYED | RESET_LATER_TURNS);
          })
          .Register();
  OptionalTrigger(c, LOCATION_REMOVED, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetLabelObject(marker)
      .SetCondition([id](const Call& call) {
        const int next = call.e.GetLabelObject<Effect>().GetLabel();
        return next != 0 && next <= Duel::GetTurnCount() && call.Handler().HasFlagEffect(id);
      })
      .SetTarget([id](const Call& call) {
        Card self = call.Handler();
        if (call.IsProbe()) {
          return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 &&
                 self.IsCanBeSpecialSummoned(call.e, call.tp);
        }
        Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(self));
        self.ResetFlagEffect(id);
        return true;
      })
      .SetOperation([](const Call& call) {
        if (Card self = step::RelatedSelf(call)) Duel::SpecialSummon(self, call.tp);
      })
      .Register();
}

}  // namespace the_weather
