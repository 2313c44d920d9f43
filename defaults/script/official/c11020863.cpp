// Must be Special Summoned by the card that it names. With the three knights in your Graveyard:
// send 1 monster of each Level from 1 to 5 from the hand or Deck to the Graveyard, and destroy all
// the opponent's cards. When destroyed by battle: target up to 3 LIGHT Warriors in your Graveyard:
// Special Summon them. Each once per turn by name.
#include "card_script.h"

namespace c11020863 {

// Runs two separate effects: one sends five monsters and then clears the opponent's field, the
// other answers destruction by battle with a summon. In the first, destg only tests that a
// selection exists and desop makes it at resolution, both by the same sendable and
// one_of_each_level. In the second, sptg fixes the targets at activation and spop summons from
// those.
constexpr Passcode id = 11020863;
constexpr Passcode kSummoningCard = 58415502;
constexpr int kLevels = 5;
constexpr Location kSources = LOCATION_HAND | LOCATION_DECK;

static bool descon(const Call& call) {
  Group grave = Duel::GetFieldGroup(call.tp, LOCATION_GRAVE);
  auto holds = [&grave](Passcode code) {
    return grave.IsExists([code](Card c) { return c.IsCode(code); });
  };
  return holds(CARD_JACK_KNIGHT) && holds(CARD_QUEEN_KNIGHT) && holds(CARD_KING_KNIGHT);
}

static Group sendable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, kSources).Where([](Card c) {
    return c.IsMonster() && c.IsLevelBetween(1, kLevels) && c.IsAbleToGrave();
  }));
}

// Nothing here names the Levels: sendable lets in only 1 to 5, so five cards whose Levels all
// differ must take each one once. Levels 1, 2, 3, 4, 4 fail on the repeated 4. The range and the
// minimum must change together.
static Pick one_of_each_level() {
  return {.min = kLevels, .check = aux::dpcheck(&Card::GetLevel), .hint = HINTMSG_TOGRAVE};
}

static bool destg(const Call& call) {
  Group theirs = Duel::GetFieldGroup(call.Opponent(), LOCATION_ONFIELD);
  if (call.IsProbe())
    return !theirs.empty() && aux::CanSelectGroup(sendable(call.tp), one_of_each_level());
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(kLevels, call.tp, kSources));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(theirs));
  return true;
}

static void desop(const Call& call) {
  Group chosen = aux::SelectUnselectGroup(call.tp, sendable(call.tp), one_of_each_level());
  // Going on to the destruction takes a full selection of five and at least one card really sent.
  if (chosen.size() != kLevels || Duel::SendtoGrave(chosen, REASON_EFFECT) == 0) return;
  // The field is read afresh, so cards that arrived after activation are destroyed too.
  Duel::Destroy(Duel::GetFieldGroup(call.Opponent(), LOCATION_ONFIELD), REASON_EFFECT);
}

static bool spfilter(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_WARRIOR); }

static bool sptg(const Call& call) {
  // With chkc set the question is only whether that one card fits, so room is not asked about.
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  Query warriors = Own(call.tp, LOCATION_GRAVE).Where(spfilter).Where(step::Summonable(call));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, warriors, 1,
                                step::MostAtOnce(call.tp, 3));
}

static void spop(const Call& call) {
  Group warriors = Duel::GetTargetCards(call.e);
  // Under this effect, two or more remaining targets are not cut down to one: none is summoned. If
  // only one of three targets remains, its summon goes ahead.
  if (warriors.size() > 1 && Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT)) return;
  Duel::SpecialSummon(warriors, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSummoningCard, CARD_JACK_KNIGHT, CARD_QUEEN_KNIGHT, CARD_KING_KNIGHT}};
}

}  // namespace c11020863
