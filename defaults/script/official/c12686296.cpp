// 3 Arcana Force monsters with different names. Must be Special Summoned by sending those
// materials on the field to the Graveyard. If Special Summoned: toss a coin. Heads: Special Summon
// 1 Level 10 Arcana Force monster from your hand or Deck, ignoring its summoning conditions. Tails:
// add 1 card that tosses coins from your Deck to your hand. Under the light barrier you choose the
// result instead, and while the barrier is in a Field Zone your opponent cannot activate the
// effects of monsters on the field.
#include "families/arcana_force.h"

namespace c12686296 {

constexpr Passcode id = 12686296;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

// The set code and the names are read as for a summon of no particular type.
static bool matfilter(Card c, const AsMaterial& fusion, const Group& chosen) {
  const AsMaterial as = {.summoned = fusion.summoned, .player = fusion.player};
  if (!c.IsSetCard(SET_ARCANA_FORCE, as)) return false;
  // A pair may share a name when either of the two may repeat it, whichever was chosen first.
  if (c.IsHasEffect(kMayRepeatName)) return true;
  Passcode name = c.GetCodes(as).front();
  auto same_name = [&](Card other) {
    return other != c && other.IsSummonCode(name, as) && !other.IsHasEffect(kMayRepeatName);
  };
  return !chosen.IsExists(same_name);
}

static Group contact_materials(Player tp) {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([tp](Card c) {
    return arcana_force::IsMember(c) && c.IsMonster() && c.IsAbleToGraveAsCost() &&
           (c.IsControler(tp) || c.IsFaceup());
  }));
}

static void send_materials(const Call&, const Group& materials, Card) {
  Duel::SendtoGrave(materials, REASON_COST | REASON_MATERIAL);
}

static Query heads_candidates(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([](Card c) { return arcana_force::IsMember(c) && c.IsMonster() && c.IsLevel(10); })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static Query tails_candidates(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return arcana_force::IsCoinTosser(c) && c.IsAbleToHand();
  });
}

static bool cointg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_COIN, {.count = 0, .param = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void coinop(const Call& call) {
  bool barrier = static_cast<bool>(Duel::IsPlayerAffectedByEffect(call.tp, CARD_LIGHT_BARRIER));
  std::optional<int> coin = arcana_force::ChooseOrToss(
      call.tp, barrier,
      step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(heads_candidates(call)),
      Duel::IsExistingMatchingCard(tails_candidates(call)));
  if (!coin) return;
  if (*coin == COIN_HEADS) {
    step::SummonOne(call, heads_candidates(call), kIgnoringConditions);
  } else {
    step::AddToHand(call.tp, tails_candidates(call));
  }
}

static bool lockcon(Effect) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_FZONE).Where(arcana_force::IsLightBarrier));
}

static bool lockval(Effect, Effect activated) {
  return activated.IsMonsterEffect() && activated.GetHandler().IsOnField();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, matfilter, 3);
  Fusion::AddContactProc(c, contact_materials, send_materials);

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COIN | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetTarget(cointg)
      .SetOperation(coinop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition(lockcon)
      .SetValue(lockval)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_LIGHT_BARRIER},
          .listed_series = {SET_ARCANA_FORCE},
          .toss_coin = true,
          .material_setcode = {SET_ARCANA_FORCE}};
}

}  // namespace c12686296
