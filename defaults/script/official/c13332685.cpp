// Cannot be Special Summoned except by its own ways. Monsters your opponent controls lose 800 ATK.
// Once per duel: you can reveal this card in your hand; Special Summon 1 Mitsurugi monster from
// your Deck, then Tribute 1 monster you control. If this card is Tributed: you can add 1 Mitsurugi
// card of another name from your Deck to your hand, then you can Special Summon this card. You can
// only use this effect of this card's name once per turn.
#include "families/mitsurugi.h"

namespace c13332685 {

constexpr Passcode id = 13332685;
constexpr Passcode kNamed = 81560239;

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return mitsurugi::Is(c) && summonable(c);
  });
}

static Query tributes(Player tp) {
  return Own(tp, LOCATION_MZONE).Where(&Card::IsReleasableByEffect);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsPlayerCanRelease(call.tp) &&
           Duel::IsExistingMatchingCard(called(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_RELEASE, CardsFrom(1, PLAYER_0, LOCATION_MZONE));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  Card tribute = step::SelectOne(call.tp, HINTMSG_RELEASE, tributes(call.tp));
  if (!tribute) return;
  Duel::HintSelection(tribute);
  Duel::BreakEffect();
  Duel::Release(tribute, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(-800)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_RELEASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_DUEL)
      .SetCost(Cost::SelfReveal)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  mitsurugi::AddTributedSearch(c, id, {id, 1}, aux::Stringid(id, 1), aux::Stringid(id, 2));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, kNamed},
          .listed_series = {SET_MITSURUGI}};
}

}  // namespace c13332685
