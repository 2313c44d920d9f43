// Place 1 Virtual World Gate Spell or Trap from your Deck face-up in your Spell & Trap Zone. Then,
// apply these effects in sequence, depending on the number of face-up Virtual World Gate cards you
// control. 2+: Virtual World monsters you control gain 200 ATK this turn. 3+: send the top 3 cards
// of your Deck to the Graveyard. 4+: Special Summon Virtual World monsters with different names
// from your Extra Deck, up to 4. You can only activate 1 card of this name per turn.
#include "families/virtual_world.h"

namespace c14886190 {

constexpr Passcode id = 14886190;
constexpr CardType kFaceDownKinds = TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ;
constexpr CardType kFaceUpKinds = TYPE_PENDULUM | TYPE_LINK;

static Query gates(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return virtual_world::IsGate(c) && c.IsSpellTrap() && !c.IsForbidden() &&
           c.CheckUniqueOnField(tp);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
    if (call.Handler().IsLocation(LOCATION_HAND)) --zones;
    return zones > 0 && Duel::IsExistingMatchingCard(gates(call.tp));
  }
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  Duel::SetPossibleOperationInfo(CATEGORY_DECKDES, Amount(call.tp, 3));
  return true;
}

static bool is_face_down_kind(Card c) { return c.IsFacedown() && c.IsType(kFaceDownKinds); }
static bool is_face_up_kind(Card c) {
  return c.IsType(TYPE_LINK) || (c.IsFaceup() && c.IsType(TYPE_PENDULUM));
}

static void summon_from_extra(const Call& call) {
  Player tp = call.tp;
  int face_down = Duel::GetLocationCountFromEx(tp, {}, kFaceDownKinds);
  int face_up = Duel::GetLocationCountFromEx(tp, {}, kFaceUpKinds);
  int most = std::min(Duel::GetUsableMZoneCount(tp), 4);
  if (step::IsOneAtATime(tp)) {
    face_down = std::min(face_down, 1);
    face_up = std::min(face_up, 1);
    most = 1;
  }
  Group pool = Duel::GetMatchingGroup(
      Own(tp, LOCATION_EXTRA).Where([summonable = step::Summonable(call)](Card c) {
        return virtual_world::Is(c) && summonable(c);
      }));
  if (pool.empty() || most < 1) return;
  auto fits = [face_down, face_up](const Group& picked) -> Verdict {
    bool ok = picked.FilterCount(is_face_down_kind) <= face_down &&
              picked.FilterCount(is_face_up_kind) <= face_up && aux::dncheck(picked).ok;
    return {ok, !ok};
  };
  Group picked = aux::SelectUnselectGroup(
      tp, pool, {.min = 1, .max = most, .check = fits, .viable = fits, .hint = HINTMSG_SPSUMMON});
  if (picked.empty()) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(picked, tp);
}

static void activate(const Call& call) {
  Player tp = call.tp;
  if (Duel::GetLocationCount(tp, LOCATION_SZONE) <= 0) return;
  Card gate = step::SelectOne(tp, HINTMSG_TOFIELD, gates(tp));
  if (!gate || !Duel::MoveToField(gate, tp, {.location = LOCATION_SZONE, .position = POS_FACEUP})) {
    return;
  }
  int gates_up = Duel::GetMatchingGroupCount(Own(tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && virtual_world::IsGate(c);
  }));
  if (gates_up >= 2) {
    Duel::BreakEffect();
    FieldEffect(call.Handler(), EFFECT_UPDATE_ATTACK)
        .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
        .SetTarget(aux::TargetBoolFunction(virtual_world::Is))
        .SetValue(200)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(tp);
  }
  if (gates_up >= 3 && Duel::IsPlayerCanDiscardDeck(tp, 3)) {
    Duel::BreakEffect();
    Duel::DiscardDeck(tp, 3, REASON_EFFECT);
  }
  if (gates_up >= 4) summon_from_extra(call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DECKDES | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_VIRTUAL_WORLD_GATE, SET_VIRTUAL_WORLD}};
}

}  // namespace c14886190
