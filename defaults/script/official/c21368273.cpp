// 1 Tuner + 1 or more non-Tuner monsters. If this card is Synchro Summoned: you can target 1 Level
// 2 Tuner in your Graveyard; Special Summon it in Defense Position, with its effects negated. You
// can target any number of face-up Tuners you control whose Level is not 2; they become Level 2.
// For the rest of this turn you cannot Special Summon from the Extra Deck, except Synchro monsters.
// You can only use each effect of this card's name once per turn.
#include "card_script.h"

namespace c21368273 {

constexpr Passcode id = 21368273;

static bool spcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsLevel(2) && c.IsType(TYPE_TUNER) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived(call));
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp, {.position = POS_FACEUP_DEFENSE})) {
    tc.NegateEffects(call.Handler());
  }
  Duel::SpecialSummonComplete();
}

static Query tuners(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_TUNER) && c.HasLevel() && !c.IsLevel(2);
  });
}

static bool lvtg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, tuners(call));
  int n = Duel::GetMatchingGroupCount(tuners(call));
  step::Target(call.tp, HINTMSG_TARGET, tuners(call), 1, n);
  return true;
}

static void lvop(const Call& call) {
  Card c = call.Handler();
  step::LockExtraDeckExcept(call, {.type = TYPE_SYNCHRO}, aux::Stringid(id, 2));
  for (Card tc : Duel::GetTargetCards(call.e)) {
    if (tc.IsFaceup()) {
      step::Give(c, tc, EFFECT_CHANGE_LEVEL, 2, RESET_EVENT | RESETS_STANDARD,
                 EFFECT_FLAG_CANNOT_DISABLE);
    }
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21368273
