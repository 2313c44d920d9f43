// 2+ Link Monsters. If this card is Link Summoned: draw 1 card for each face-up World Chalice
// monster this card points to. You can only use this effect of this card's name once per turn.
// Once per turn: you can send 1 card you control and 1 card your opponent controls to the
// Graveyard. If this card is sent from the field to the Graveyard: you can Special Summon 1 World
// Chalice card from your hand.
#include "card_script.h"

namespace c30194529 {

constexpr Passcode id = 30194529;

static bool is_chalice(Card c) { return c.IsSetCard(SET_WORLD_CHALICE); }

static int pointed_chalices(Card c) {
  int count = 0;
  for (Card tc : c.GetLinkedGroup()) {
    if (tc.IsFaceup() && is_chalice(tc) && tc.IsMonster()) ++count;
  }
  return count;
}

static bool drcon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, pointed_chalices(call.Handler()));
}

static void drop(const Call& call) {
  int count = pointed_chalices(call.Handler());
  if (count >= 1) Duel::Draw(Duel::GetChainInfo(0).target_player, count, REASON_EFFECT);
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD) > 0 &&
           Duel::GetFieldGroupCount(call.Opponent(), LOCATION_ONFIELD) > 0;
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, {.count = 2});
  return true;
}

static void tgop(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD) == 0 ||
      Duel::GetFieldGroupCount(call.Opponent(), LOCATION_ONFIELD) == 0) {
    return;
  }
  Group mine = step::Select(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_ONFIELD));
  Group theirs = step::Select(call.tp, HINTMSG_TOGRAVE, Opposing(call.tp, LOCATION_ONFIELD));
  Duel::SendtoGrave(mine + theirs, REASON_EFFECT);
}

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static Query summoned(const Call& call) { return Own(call.tp, LOCATION_HAND).Where(is_chalice); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_LINK), .min = 2});

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Summon(summoned, {}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORLD_CHALICE}};
}

}  // namespace c30194529
