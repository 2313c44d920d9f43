// When you Fusion Summon a monster: you can target it; Special Summon 1 Lunalight Token (Beast-
// Warrior, DARK, Level 1, ATK 2000, DEF 2000) to your opponent's field in face-up Attack or Defense
// Position, then the targeted monster gains 500 ATK for each monster your opponent controls.
// During your Main Phase: you can banish this card from your Graveyard; send 1 card from your hand
// to the Graveyard, and if you do, Special Summon 1 Lunalight card from your Deck. You can use this
// effect of this card's name only once per turn.
#include "families/lunalight.h"

namespace c13935001 {

constexpr Passcode id = 13935001;
constexpr Passcode kToken = 13935002;

static const MonsterData& token() {
  static const MonsterData data = {.code = kToken,
                                   .setcode = SET_LUNALIGHT,
                                   .type = TYPES_TOKEN,
                                   .attack = 2000,
                                   .defense = 2000,
                                   .level = 1,
                                   .race = RACE_BEASTWARRIOR,
                                   .attribute = ATTRIBUTE_DARK};
  return data;
}

static Filter fused(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_FUSION) && c.IsControler(tp) && c.IsFusionSummoned() &&
           c.IsCanBeEffectTarget(e);
  };
}

// The Fusion Summoned monsters are kept as their summon ends: one that has moved on since is not
// asked how it came.
static bool atkcon(const Call& call) { return step::KeepEventCards(call, fused(call)); }

// What an effect can change while the monster stays is asked again as it is targeted.
static Filter still_fused(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_FUSION) && c.IsControler(tp) && c.IsCanBeEffectTarget(e);
  };
}

static bool token_fits(const Call& call) {
  return Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE, {.user = call.tp}) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(call.tp, token(), {.to = call.Opponent()});
}

static bool atktg(const Call& call) {
  Group fused = step::KeptEventCards(call, call.eg).Filter(still_fused(call));
  if (call.chkc) return fused.IsContains(call.chkc);
  if (call.IsProbe()) return !fused.empty() && token_fits(call);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TARGET);
  Duel::SetTargetCard(fused.Select(call.tp, 1, 1));
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1});
  return true;
}

static void atkop(const Call& call) {
  if (token_fits(call)) {
    Duel::SpecialSummon(Duel::CreateToken(call.tp, kToken), call.tp, {.to = call.Opponent()});
  }
  int gain = 500 * Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE);
  if (Card tc = step::FaceupTarget(call)) {
    tc.UpdateAttack(gain, RESET_EVENT | RESETS_STANDARD, call.Handler());
  }
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.tp) && Duel::IsMainPhase(); }

static Query discarded(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToGrave);
}

static Query summoned(const Call& call) { return Own(call.tp, LOCATION_DECK).Where(lunalight::Is); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(discarded(call)) &&
           step::CanSummonOne(call, summoned(call));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, discarded(call));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  step::SummonOne(call, summoned(call));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kToken},
          .listed_series = {SET_LUNALIGHT}};
}

}  // namespace c13935001
