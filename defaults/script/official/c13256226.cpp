// When an opponent's monster declares an attack: you can Special Summon this card from your hand in
// Defense Position; it cannot be destroyed by battle. If this card is Special Summoned: you can add
// 1 CARD_POLYMERIZATION, or 1 Spell or Trap that mentions an Elemental HERO monster, from your Deck
// to your hand. You can shuffle this card into the Deck; Special Summon 1 Elemental HERO Normal
// Monster from your Deck. You can use each effect of this card's name only once per turn.
#include "card_script.h"

namespace c13256226 {

constexpr Passcode id = 13256226;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool spcon(const Call& call) { return Duel::GetAttacker().IsControler(call.Opponent()); }

static void spop(const Call& call) {
  if (!step::SummonSelfWith(call, kInDefense)) return;
  SingleEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
      .SetDescription(aux::SystemString(3000))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT | EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static bool searched(Card c) {
  return c.IsCode(CARD_POLYMERIZATION) ||
         (c.IsSpellTrap() && c.ListsCodeWithArchetype(SET_ELEMENTAL_HERO));
}

static Query normal_heroes(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsType(TYPE_NORMAL) && c.IsSetCard(SET_ELEMENTAL_HERO) && summonable(c);
  });
}

static bool tdtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp, c) > 0 && c.IsAbleToDeck() &&
           Duel::IsExistingMatchingCard(normal_heroes(call));
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(c));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void tdop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (!c.IsLocation(LOCATION_DECK | LOCATION_EXTRA) || !step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, normal_heroes(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCondition(spcon)
      .Does(action::SummonSelf(kInDefense))
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TODECK)
      .SetCountLimit(1, {id, 2})
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_POLYMERIZATION},
          .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c13256226
