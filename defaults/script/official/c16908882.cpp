// 3 Level 4 monsters. Once per turn: you can detach 1 material from this card; add 1 Barians
// Spell/Trap from your Deck to your hand. An Xyz Monster summoned using this card as material
// gains this effect: if it is Xyz Summoned, your opponent banishes 1 Spell and 4 monsters with
// different Attributes from their Deck, or else the top 10 cards of their Deck. (Once per turn.)
#include "card_script.h"

namespace c16908882 {

constexpr Passcode id = 16908882;

static bool is_barians_spell_trap(Card c) { return c.IsSetCard(SET_BARIANS) && c.IsSpellTrap(); }

static int spells_in(const Group& g) { return g.FilterCount(&Card::IsSpell); }

// Five Attributes, the Spell counting as one; a pick without exactly one Spell goes no further, so
// the Spell is picked first.
static Verdict five_kinds(const Group& g) {
  const bool one_spell = spells_in(g) == 1;
  return {one_spell && g.GetClassCount(&Card::GetAttribute) == 5, !one_spell};
}

static Verdict still_open(const Group& g) {
  return {g.GetClassCount(&Card::GetAttribute) == static_cast<int>(g.size())};
}

static bool rmcon(const Call& call) {
  Card c = call.Handler();
  return c.IsXyzSummoned() && call.eg.IsContains(c);
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), LOCATION_DECK));
  return true;
}

static void rmop(const Call& call) {
  Player op = call.Opponent();
  Group pool = Duel::GetMatchingGroup(Own(op, LOCATION_DECK).Where([](Card c) {
    return (c.IsMonster() || c.IsSpell()) && c.IsAbleToRemove();
  }));
  if (pool.IsExists(&Card::IsSpell) && pool.GetClassCount(&Card::GetAttribute) > 4 &&
      Duel::SelectYesNo(op, aux::Stringid(id, 2))) {
    auto [spells, monsters] = pool.Split(&Card::IsSpell);
    Group picked = aux::SelectUnselectGroup(
        op, spells + monsters,
        {.min = 5, .check = five_kinds, .viable = still_open, .hint = HINTMSG_REMOVE});
    if (picked.size() == 5) Duel::Remove(picked, POS_FACEUP, REASON_EFFECT, op);
    return;
  }
  Duel::DisableShuffleCheck();
  Duel::Remove(Duel::GetDecktopGroup(op, 10), POS_FACEUP, REASON_EFFECT);
}

static void grant(const Call& call) {
  Card c = call.Handler();
  Card xyz = c.GetReasonCard();
  Effect banish = ForcedTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_REMOVE)
                      .SetCondition(rmcon)
                      .SetTarget(rmtg)
                      .SetOperation(rmop)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
  xyz.RegisterEffect(banish, /*forced=*/true);
  if (xyz.IsType(TYPE_EFFECT)) return;
  Effect add_type = SingleEffect(c, EFFECT_ADD_TYPE)
                        .SetValue(TYPE_EFFECT)
                        .SetReset(RESET_EVENT | RESETS_STANDARD);
  xyz.RegisterEffect(add_type, /*forced=*/true);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 3});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::Search(Yours(LOCATION_DECK, is_barians_spell_trap)))
      .Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return call.r == REASON_XYZ; })
      .SetOperation(grant)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_BARIANS},
          .xyz_number = 104};
}

}  // namespace c16908882
