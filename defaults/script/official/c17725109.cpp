// Special Summon 1 Blue-Eyes White Dragon from your Deck, Graveyard or banishment in Defense
// Position; if you control a face-up Blue-Eyes White Dragon, you can Special Summon any Blue-Eyes
// monster instead. You cannot Special Summon monsters from the Extra Deck this turn, except
// Dragons. You can banish this card from your Graveyard: Fusion Summon 1 Fusion Monster, using
// at least 1 Blue-Eyes monster among its materials. You can use only one of these effects a turn.
#include "families/blue_eyes.h"

namespace c17725109 {

constexpr Passcode id = 17725109;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};
constexpr Location kPlaces = LOCATION_DECK | LOCATION_GRAVE | LOCATION_REMOVED;

static bool any_member(Player player) {
  return Duel::IsExistingMatchingCard(
      Own(player, LOCATION_ONFIELD).Where(aux::FaceupFilter(blue_eyes::IsWhiteDragon)));
}

static Query summonable(const Call& call) {
  bool any = any_member(call.tp);
  return Own(call.tp, kPlaces)
      .Where([any](Card c) {
        return blue_eyes::IsMember(c) && (c.IsFaceup() || c.IsLocation(LOCATION_DECK)) &&
               (any || blue_eyes::IsWhiteDragon(c));
      })
      .Where(step::Summonable(call, kInDefense));
}

static bool not_dragon(Card c) { return !c.IsRace(RACE_DRAGON); }

static void spop(const Call& call) {
  step::LockSpecialSummons(
      call, [](Card c) { return c.IsLocation(LOCATION_EXTRA) && not_dragon(c); },
      aux::Stringid(id, 2));
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card c) { return !c.IsOriginalRace(RACE_DRAGON); });
  if (!step::HasRoom(call.tp)) return;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call).Where(aux::NecroValleyFilter()));
  if (monster) Duel::SpecialSummon(monster, call.tp, kInDefense);
}

static Verdict with_member(const Call& call, const Group& chosen, Card fusion) {
  return chosen.IsExists([fusion, tp = call.tp](Card c) {
    return c.IsSetCard(SET_BLUE_EYES, {fusion, SUMMON_TYPE_FUSION, tp});
  });
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::Summon(summonable, kInDefense, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();

  const Fusion::Options fusion = {.check = with_member};
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .Does(Fusion::Summon(fusion))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_BLUEEYES_W_DRAGON},
          .listed_series = {SET_BLUE_EYES}};
}

}  // namespace c17725109
