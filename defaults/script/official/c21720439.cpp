// If your opponent controls more monsters than you: Special Summon 1 Artmage monster from your Deck
// in Defense Position, whose name no face-up card you control bears. If this card is sent to the
// Graveyard as the cost of an effect of 74733322: you can add 1 face-up Artmage Trap from your
// Graveyard or banishment to your hand. For either, you cannot Special Summon from the Extra Deck
// this turn, except Fusion Monsters. Each once per turn.
#include "families/artmage.h"

namespace c21720439 {

constexpr Passcode id = 21720439;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) >
         Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE);
}

static Query newcomers(const Call& call) {
  Group shown = Duel::GetMatchingGroup(Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsFaceup));
  std::vector<int> names = shown.GetClass(&Card::GetCode);
  return Own(call.tp, LOCATION_DECK)
      .Where(artmage::IsMember)
      .Where(step::Summonable(call, kInDefense))
      .Where([names](Card c) {
        return std::find(names.begin(), names.end(), static_cast<int>(c.GetCode())) == names.end();
      });
}

static bool target(const Call& call) { return step::FindToSummon(call, newcomers(call), PLAYER_0); }

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, newcomers(call));
  if (monster) Duel::SpecialSummon(monster, call.tp, kInDefense);
}

static void initial_effect(Card c) {
  artmage::CountExtraDeckSummons(id);

  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetCost(artmage::LockExtraDeckCost(id))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  artmage::RegisterRecovery(c, id, TYPE_TRAP);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {artmage::kMaster},
          .listed_series = {SET_ARTMAGE}};
}

}  // namespace c21720439
