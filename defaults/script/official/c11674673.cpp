// 2 Cyberse monsters. If a monster is Special Summoned to a zone that this card points to: banish 1
// Spell from your Graveyard; add a named Ritual Spell and 1 Cyberse Ritual Monster from the Deck to
// the hand. In a turn in which you activated that effect: target 1 Level 4 or lower Cyberse in your
// Graveyard; Special Summon it. Each once per turn.
#include "card_script.h"

namespace c11674673 {

constexpr Passcode id = 11674673;
constexpr Passcode kRitualSpell = 34767865;

static bool thfilter(Card c) {
  return c.IsType(TYPE_RITUAL) && c.IsMonster() && c.IsRace(RACE_CYBERSE) && c.IsAbleToHand();
}

static Query monsters_beside(Card spell, Player tp) {
  return Own(tp, LOCATION_DECK).Where(thfilter).Except(spell);
}

static Query spells(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return c.IsCode(kRitualSpell) && c.IsAbleToHand() &&
           Duel::IsExistingMatchingCard(monsters_beside(c, tp));
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spells(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, call.tp, LOCATION_DECK));
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END, {.property = EFFECT_FLAG_OATH});
  return true;
}

static void thop(const Call& call) {
  Card spell = step::SelectOne(call.tp, HINTMSG_ATOHAND, spells(call.tp));
  if (!spell) return;
  Group monster = step::Select(call.tp, HINTMSG_ATOHAND, monsters_beside(spell, call.tp));
  step::AddToHand(call.tp, Group(spell) + monster);
}

static bool spfilter(Card c) { return c.IsRace(RACE_CYBERSE) && c.IsLevelBelow(4); }

static bool sptg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where(spfilter);
  if (call.chkc) return step::TargetToSummon(call, monsters);
  if (call.IsProbe() && !step::HasRoom(call.tp)) return false;
  return step::TargetToSummon(call, monsters.Where(aux::NecroValleyFilter()));
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_CYBERSE), .min = 2, .max = 2});
  c.EnableReviveLimit();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(aux::zptcon())
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE, &Card::IsSpell)))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return Duel::HasFlagEffect(call.tp, id); })
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRitualSpell}};
}

}  // namespace c11674673
