// Target 1 face-up Wyrm monster you control and 2 cards your opponent controls: destroy them. If
// this card is banished: you can Special Summon 1 Swordsoul Token (Wyrm, WATER, Tuner, Level 4, 0
// ATK and DEF); while it stays on the field, you cannot Special Summon from the Extra Deck, except
// Synchro monsters. You can use each effect of this card's name once per turn.
#include "families/swordsoul.h"

namespace c14821890 {

constexpr Passcode id = 14821890;

static Query pool(const Call& call) {
  return Both(LOCATION_ONFIELD).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsCanBeEffectTarget(e) &&
           (!c.IsControler(tp) || (c.IsFaceup() && c.IsMonster() && c.IsRace(RACE_WYRM)));
  });
}

// Exactly 1 of the chosen cards is the player's own.
static GroupCheck one_of_yours(Player tp) {
  return [tp](const Group& chosen) {
    int own = chosen.FilterCount([tp](Card c) { return c.IsControler(tp); });
    return Verdict(own == 1, own > 1);
  };
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  Pick pick = {.min = 3, .check = one_of_yours(call.tp), .hint = HINTMSG_DESTROY};
  Group cards = Duel::GetMatchingGroup(pool(call));
  if (call.IsProbe()) return aux::CanSelectGroup(cards, pick);
  Group chosen = aux::SelectUnselectGroup(call.tp, cards, pick);
  Duel::SetTargetCard(chosen);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(chosen));
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(step::DestroyTargets)
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .Does(swordsoul::MakeToken())
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_SWORDSOUL},
          .listed_series = {SET_SWORDSOUL}};
}

}  // namespace c14821890
