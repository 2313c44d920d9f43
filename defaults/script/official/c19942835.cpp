// Target 1 Zombie in either Graveyard: banish 1 card of its name from your Deck or Extra Deck, and
// if you do, Special Summon it to your field. If this card is in your Graveyard: shuffle 1 of your
// banished Zombies into the Deck, and if you do, Set this card, but banish it when it leaves the
// field. Only 1 of these effects per turn by name, and only once.
#include "card_script.h"

namespace c19942835 {

constexpr Passcode id = 19942835;
constexpr Location kDecks = LOCATION_DECK | LOCATION_EXTRA;

static Query namesakes(Player tp, Card zombie) {
  return Own(tp, kDecks).Where([name = zombie.GetCode()](Card c) {
    return c.IsCode(name) && c.IsAbleToRemove();
  });
}

static bool sptg(const Call& call) {
  auto has_namesake = [tp = call.tp](Card c) {
    return c.IsRace(RACE_ZOMBIE) && Duel::IsExistingMatchingCard(namesakes(tp, c));
  };
  Query zombies = Both(LOCATION_GRAVE).Where(has_namesake).Where(step::Summonable(call));
  if (call.IsProbe()) return step::CanTargetWithRoom(call, zombies);
  Group chosen = step::Target(call.tp, HINTMSG_SPSUMMON, zombies);
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, kDecks));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(chosen));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsRace(RACE_ZOMBIE)) return;
  Group namesake = step::Select(call.tp, HINTMSG_REMOVE, namesakes(call.tp, tc));
  if (Duel::Remove(namesake, POS_FACEUP, REASON_EFFECT) > 0 && step::HasRoom(call.tp)) {
    Duel::SpecialSummon(tc, call.tp);
  }
}

static Query banished_zombies(Player tp) {
  return Own(tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_ZOMBIE) && c.IsAbleToDeck();
  });
}

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsSSetable() && Duel::IsExistingMatchingCard(banished_zombies(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_REMOVED));
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static void setop(const Call& call) {
  Card zombie = step::SelectOne(call.tp, HINTMSG_TODECK, banished_zombies(call.tp));
  if (!zombie) return;
  Duel::HintSelection(zombie);
  if (Duel::SendtoDeck(zombie, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  Card c = step::RelatedSelf(call);
  if (!zombie.IsLocation(kDecks) || !c || !c.IsSSetable()) return;
  Duel::SSet(call.tp, c);
  step::BanishOnLeavingUnlessUnaffected(c, c);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_LEAVE_GRAVE | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19942835
