// 3 Memento monsters. You can banish this card from your Graveyard; add 1 43338320 from your Deck
// to your hand. If this card is Fusion Summoned: you can send 3 Memento cards from your Deck and/or
// Extra Deck to the Graveyard. You can target face-up Memento monsters you control and the same
// number of cards your opponent controls; destroy them. You can use each effect of this card's name
// only once per turn, and only one of the last two in a chain.
#include "families/memento.h"

namespace c14529511 {

constexpr Passcode id = 14529511;
constexpr Passcode kSearched = 43338320;

static Query sent(Player tp) {
  return Own(tp, LOCATION_DECK | LOCATION_EXTRA).Where([](Card c) {
    return memento::Is(c) && c.IsAbleToGrave();
  });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sent(call.tp), 3);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(3, PLAYER_0, LOCATION_DECK | LOCATION_EXTRA));
  return true;
}

static void tgop(const Call& call) {
  Group cards = step::Select(call.tp, HINTMSG_TOGRAVE, sent(call.tp), 3);
  if (cards.size() == 3) Duel::SendtoGrave(cards, REASON_EFFECT);
}

static Group candidates(const Call& call) {
  Effect e = call.e;
  Group mine = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where([e](Card c) {
    return memento::IsFaceupMonster(c) && c.IsCanBeEffectTarget(e);
  }));
  Group theirs = Duel::GetMatchingGroup(
      Opposing(call.tp, LOCATION_ONFIELD).Where([e](Card c) { return c.IsCanBeEffectTarget(e); }));
  return mine + theirs;
}

static bool destg(const Call& call) {
  if (call.chkc) return false;
  Group pool = candidates(call);
  Player tp = call.tp;
  auto on_my_side = [tp](Card c) { return c.IsControler(tp); };
  int mine = pool.Filter(on_my_side).size();
  int limit = std::min(mine, pool.size() - mine);
  if (call.IsProbe()) return limit > 0;
  auto balanced = [on_my_side](const Group& picked) {
    return 2 * picked.Filter(on_my_side).size() == picked.size();
  };
  Group targets =
      aux::SelectUnselectGroup(call.tp, pool,
                               {.min = 2,
                                .max = pool.size(),
                                .check = balanced,
                                .viable =
                                    [on_my_side, limit](const Group& picked) {
                                      int own = picked.Filter(on_my_side).size();
                                      return own <= limit && picked.size() - own <= limit;
                                    },
                                .kind = [tp](Card c) { return c.IsControler(tp) ? 0 : 1; },
                                .hint = HINTMSG_DESTROY,
                                .finish = balanced});
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_MEMENTO), 3);

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, [](Card t) { return t.IsCode(kSearched); }),
                           action::Chosen::kForNoPlayer))
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return call.Handler().IsFusionSummoned(); })
      .SetCost(Cost::HardOncePerChain(id))
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetCost(Cost::HardOncePerChain(id))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSearched},
          .listed_series = {SET_MEMENTO}};
}

}  // namespace c14529511
