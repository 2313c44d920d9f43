// 2+ Effect Monsters. You cannot Special Summon monsters other than FIRE monsters. Special Summon 1
// FIRE monster from your Graveyard. If a monster is Special Summoned to the opponent's field while
// this card is in the Graveyard: target 1 of your FIRE monsters and 1 of the opponent's monsters;
// destroy them and Special Summon this card. Each once per turn.
#include "card_script.h"

namespace c2772337 {

constexpr Passcode id = 2772337;

static bool is_fire(Card c) { return c.IsAttribute(ATTRIBUTE_FIRE); }

static Filter opponents(const Call& call) {
  return [player = call.Opponent()](Card c) { return c.IsControler(player); };
}

static bool descon(const Call& call) { return call.eg.IsExists(opponents(call)); }

static bool destg(const Call& call) {
  if (call.chkc) return false;
  Group monsters = Duel::GetTargetGroup(Both(LOCATION_MZONE).Where([&](Card c) {
    return (c.IsFaceup() && is_fire(c)) || c.IsControler(call.Opponent());
  }));
  auto one_of_each = [&](const Group& pair) {
    return Duel::GetMZoneCount(call.tp, pair) > 0 && pair.FilterCount(opponents(call)) == 1;
  };
  Pick pick = {.min = 2, .check = one_of_each, .hint = HINTMSG_DESTROY};
  if (call.IsProbe()) {
    return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp) &&
           aux::CanSelectGroup(monsters, pick);
  }
  Group pair = aux::SelectUnselectGroup(call.tp, monsters, pick);
  Duel::SetTargetCard(pair);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(pair));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void desop(const Call& call) {
  Group monsters = Duel::GetTargetCards(call.e).Filter(&Card::IsMonster);
  if (Duel::Destroy(monsters, REASON_EFFECT) > 0) step::SummonSelf(call);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2});

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card monster) { return !is_fire(monster); })
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::Summon(Yours(LOCATION_GRAVE, is_fire), {}, action::Chosen::kForNoPlayer))
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2772337
