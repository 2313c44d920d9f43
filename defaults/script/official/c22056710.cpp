// Cannot be Normal Summoned or Set. Must be Special Summoned (from your hand) by banishing 1
// face-up 53839837 you control. Once per turn: you can discard 1 Zombie monster, then target 1
// Zombie monster in your Graveyard with a lower Level than the discarded monster; Special Summon
// it.
#include "card_script.h"

namespace c22056710 {

constexpr Passcode id = 22056710;
constexpr Passcode kBanished = 53839837;

static bool banished(Card c) { return c.IsFaceup() && c.IsCode(kBanished); }

static bool zombie(Card c) { return c.IsMonster() && c.IsRace(RACE_ZOMBIE); }

static Query revived(const Call& call, int bound) {
  return Own(call.tp, LOCATION_GRAVE).Where([bound, summonable = step::Summonable(call)](Card c) {
    return zombie(c) && c.IsLevelBetween(1, bound) && summonable(c);
  });
}

static Query discarded(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([call](Card c) {
    return zombie(c) && c.IsDiscardable() &&
           Duel::IsExistingTarget(revived(call, c.GetLevel() - 1));
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return revived(call, call.e.GetLabel()).Matches(call.chkc);
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(discarded(call));
  }
  Card zombie_card = step::Found(step::SelectOne(call.tp, HINTMSG_DISCARD, discarded(call)));
  Duel::SendtoGrave(zombie_card, REASON_COST | REASON_DISCARD);
  int bound = zombie_card.GetLevel() - 1;
  call.e.SetLabel(bound);
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call, bound));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();

  PaidProcedure(c, LOCATION_HAND, price::Banish(Yours(LOCATION_MZONE, banished)))
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation([](const Call& call) { step::SummonTarget(call); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kBanished}}; }

}  // namespace c22056710
