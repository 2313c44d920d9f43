// If this card is Normal Summoned: you can target 1 Lady of Lament card in your Graveyard; Special
// Summon it. You can banish 1 Trap from your hand or Graveyard; Special Summon this card from your
// hand. You can use this effect of this card's name only once per turn. If this card is Tributed,
// or destroyed by an opponent's card while you controlled it: you can add 1 Fiend monster whose
// printed ATK and DEF add up to 2000 from your Deck to your hand, except a card of this name. You
// can use this effect of this card's name only once per turn.
#include "card_script.h"

namespace c14504454 {

constexpr Passcode id = 14504454;

static bool sptg(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsSetCard(SET_LADY_OF_LAMENT) && summonable(c);
  });
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived);
}

static bool searched(Card c) {
  int attack = c.GetTextAttack(), defense = c.GetTextDefense();
  return c.IsMonster() && c.IsRace(RACE_FIEND) && attack >= 0 && defense >= 0 &&
         attack + defense == 2000 && !c.IsCode(id);
}

static bool thcon(const Call& call) {
  return call.rp == call.Opponent() && call.Handler().IsPreviousControler(call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCost(Cost::Banish(Yours(LOCATION_HAND | LOCATION_GRAVE, &Card::IsTrap)))
      .Does(action::SummonSelf())
      .Register();

  Effect search =
      OptionalTrigger(c, EVENT_RELEASE)
          .SetDescription(aux::Stringid(id, 2))
          .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
          .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
          .SetCountLimit(1, {id, 1})
          .Register();
  search.Clone().SetCode(EVENT_DESTROYED).SetCondition(thcon).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_LADY_OF_LAMENT}};
}

}  // namespace c14504454
