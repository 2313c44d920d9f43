// Equip only to a Gusto monster. Your opponent's card effects cannot destroy the equipped monster.
// You can banish this card from your Graveyard and discard 1 WIND monster; add 1 Gusto Spell or
// Trap from your Deck to your hand. You can Special Summon 1 Gusto monster of a Type other than the
// equipped monster's from your Deck, or, if the equipped monster is Level or Rank 5 or higher, a
// Level 1 Tuner instead. Each of these two effects once per turn.
#include "card_script.h"
#include "families/gusto.h"

namespace c1187243 {

constexpr Passcode id = 1187243;

static bool windfilter(Card c) { return c.IsMonster() && c.IsAttribute(ATTRIBUTE_WIND); }

static bool thfilter(Card c) { return gusto::IsMember(c) && c.IsSpellTrap(); }

static int level_or_rank(Card monster) { return std::max(monster.GetLevel(), monster.GetRank()); }

// The monsters that the equipped monster's Level or Rank calls for.
static Query callable(const Call& call, Card equipped) {
  Query deck = Own(call.tp, LOCATION_DECK).Where(step::Summonable(call));
  if (level_or_rank(equipped) >= 5) {
    return deck.Where([](Card c) { return c.IsLevel(1) && c.IsType(TYPE_TUNER); });
  }
  Race race = equipped.GetRace();
  return deck.Where([race](Card c) { return gusto::IsMember(c) && !c.IsRace(race); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    Card equipped = call.Handler().GetEquipTarget();
    return equipped && step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(callable(call, equipped));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card equipped = c.GetEquipTarget();
  if (!equipped || !step::HasRoom(call.tp)) return;
  step::SummonOne(call, callable(call, equipped));
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, {.filter = gusto::IsMember});

  EquipEffect(c, EFFECT_INDESTRUCTABLE_EFFECT).SetValue(aux::indoval).Register();

  Ignition(c, LOCATION_GRAVE)
      .SetCountLimit(1, id)
      .SetCost(Cost::AND({Cost::SelfBanish, Cost::Discard(windfilter)}))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GUSTO}}; }

}  // namespace c1187243
