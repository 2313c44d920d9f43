// Activate only while there are no Spells or Traps in your Graveyard: draw 2 cards. For the rest of
// this turn, you cannot activate other Spell/Trap Cards or effects, except those of cards with this
// name. You can activate this card once per turn. You can banish this card from your Graveyard,
// then shuffle 1 monster from your hand into the Deck: draw 1 card. You can use this effect once
// per turn.
#include "card_script.h"
#include "families/draw_spells.h"

namespace c24940422 {

constexpr Passcode id = 24940422;

static bool condition(const Call& call) {
  return !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(&Card::IsSpellTrap));
}

static void activate(const Call& call) {
  step::DrawTargetPlayer();
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  // The lock ends with the turn, as its hint does.
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::You)
      .SetValue([](Effect, Effect re, Player) {
        return re.IsSpellTrapEffect() && !re.GetHandler().IsCode(id);
      })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
}

static bool tdfilter(Card c) { return c.IsMonster() && c.IsAbleToDeck(); }

static bool tdtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(tdfilter));
  }
  return draw_spells::AimReturnAndDraw(call, 1, 1);
}

static void tdop(const Call&) {
  Player p = Duel::GetChainInfo().target_player;
  Group monsters = Duel::GetMatchingGroup(Own(p, LOCATION_HAND).Where(tdfilter));
  if (monsters.empty()) return;
  Group returned = step::Select(p, HINTMSG_TODECK, monsters, 1);
  Duel::ConfirmCards(p.Opponent(), returned);
  draw_spells::ShuffleIn(p, returned);
  draw_spells::DrawAfterwards(p, 1);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .Does(action::Draw(2))
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c24940422
