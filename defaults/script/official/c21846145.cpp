// Target a face-up monster the opponent controls: banish a monster with the same original Type,
// Attribute and Level, Rank or Link Rating from your Deck or Extra Deck, and if you do, take
// control of the target. If the two have the same original name, negate the target's effects. You
// can activate only one card of this name per turn.
#include "card_script.h"

namespace c21846145 {

constexpr Passcode id = 21846145;

constexpr Location kDecks = LOCATION_DECK | LOCATION_EXTRA;

static bool has_rating_of(Card c, Card monster) {
  if (monster.HasLevel()) return c.GetOriginalLevel() == monster.GetOriginalLevel();
  if (monster.HasRank()) return c.GetOriginalRank() == monster.GetOriginalRank();
  return monster.IsLinkMonster() && c.IsLink(monster.GetLink());
}

static Query doubles_of(Card monster, Player tp) {
  return Own(tp, kDecks).Where([monster](Card c) {
    return c.IsMonster() && c.IsAbleToRemove() && c.IsOriginalRace(monster.GetOriginalRace()) &&
           c.IsOriginalAttribute(monster.GetOriginalAttribute()) && has_rating_of(c, monster);
  });
}

static bool target(const Call& call) {
  Player tp = call.tp;
  Query monsters = Opposing(tp, LOCATION_MZONE).Where([tp](Card c) {
    return c.IsFaceup() && c.IsAbleToChangeControler() &&
           Duel::IsExistingMatchingCard(doubles_of(c, tp));
  });
  // Asked about one card, it answers whether the effect could be used at all.
  if (call.chkc || call.IsProbe()) {
    ZoneOptions for_control = {.user = tp, .reason = LOCATION_REASON_CONTROL};
    return Duel::GetLocationCount(tp, LOCATION_MZONE, for_control) > 0 &&
           Duel::IsExistingTarget(monsters);
  }
  Group targets = step::Target(tp, HINTMSG_CONTROL, monsters);
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, tp, kDecks));
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(targets));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card banished = step::SelectOne(call.tp, HINTMSG_REMOVE, doubles_of(tc, call.tp));
  if (!banished || !Duel::Remove(banished, POS_FACEUP, REASON_EFFECT)) return;
  if (!banished.IsLocation(LOCATION_REMOVED) || !Duel::GetControl(tc, call.tp)) return;
  if (banished.IsOriginalCodeRule(tc.GetOriginalCodesRule())) {
    tc.NegateEffects(call.Handler(), RESET_CONTROL);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21846145
