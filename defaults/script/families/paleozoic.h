// What the Paleozoic Traps share: from the Graveyard, each answers the activation of a Trap Card by
// Special Summoning itself as a Normal Monster that monster effects do not touch.
#pragma once

#include "card_script.h"

namespace paleozoic {

// The monster that the Trap becomes, as its summon is asked permission for.
inline MonsterData Form(Passcode code) {
  return {.code = code,
          .setcode = SET_PALEOZOIC,
          .type = TYPE_MONSTER | TYPE_NORMAL,
          .attack = 1200,
          .defense = 0,
          .level = 2,
          .race = RACE_AQUA,
          .attribute = ATTRIBUTE_WATER};
}

inline bool CanSummon(Player tp, Passcode code) {
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, Form(code));
}

inline bool TrapCardActivated(const Call& call) {
  return call.re.IsTrapEffect() && call.re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

// Once per chain for each card: the flag marks the card as it is activated.
inline bool SummonTarget(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return !c.HasFlagEffect(c.GetCode()) && CanSummon(call.tp, c.GetCode());
  c.RegisterFlagEffect(c.GetCode(), RESET_CHAIN);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  return true;
}

inline bool Unaffected(Effect, Effect te) { return te.IsMonsterEffect(); }

inline void SummonOperation(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Card c = step::RelatedSelf(call);
  if (!c || !Duel::IsPlayerCanSpecialSummonMonster(call.tp, Form(c.GetCode()))) return;
  c.AddMonsterAttribute(TYPE_NORMAL);
  c.AssumeProperty(ASSUME_RACE, RACE_AQUA);
  bool placed = Duel::SpecialSummonStep(
      c, call.tp, {.to = call.tp, .ignore_conditions = true, .position = POS_FACEUP});
  c.AddMonsterAttributeComplete();
  if (!placed) {
    Duel::SpecialSummonComplete();
    return;
  }
  c.RegisterEffect(SingleEffect(c, EFFECT_IMMUNE_EFFECT)
                       .WhileIn(LOCATION_MZONE)
                       .AddProperty(EFFECT_FLAG_CLIENT_HINT)
                       .SetDescription(aux::SystemString(3101))
                       .SetValue(Unaffected)
                       .SetReset(RESET_EVENT | RESETS_STANDARD));
  step::BanishOnLeaving(c, c);
  Duel::SpecialSummonComplete();
}

// "If a Trap Card is activated: you can Special Summon this card from your Graveyard as a Normal
// Monster (Aqua, WATER, Level 2, ATK 1200, DEF 0), unaffected by monster effects; banish it when it
// leaves the field."
inline void AddSelfSummon(Card c, StringId description = STRING_NONE) {
  Effect e = Quick(c, LOCATION_GRAVE, EVENT_CHAINING)
                 .SetCategory(CATEGORY_SPECIAL_SUMMON)
                 .SetCondition(TrapCardActivated)
                 .SetTarget(SummonTarget)
                 .SetOperation(SummonOperation);
  if (description != STRING_NONE) e.SetDescription(description);
  e.Register();
}

// The PRIMITE Traps' unlock: a face-up monster that is not a Token and is a Normal Monster or a
// Primite monster of Level 5 or higher.
inline bool Unlocks(Card c) {
  return c.IsFaceup() && !c.IsType(TYPE_TOKEN) &&
         (c.IsType(TYPE_NORMAL) || (c.IsSetCard(SET_PRIMITE) && c.IsLevelAbove(5)));
}

inline bool ControlsPrimite(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_PRIMITE);
  }));
}

}  // namespace paleozoic
