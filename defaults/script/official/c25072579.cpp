// 1+ Sky Striker Ace monsters. You can Special Summon only 1 card of this name per turn. When your
// opponent activates the effect of a monster on the field that had 2000 or more ATK, while you
// control a Sky Striker Ace Link Monster (Quick Effect): you can change that effect to "your
// opponent destroys 1 Sky Striker Ace Link Monster they control". When this card battles an
// opponent's monster: you can target 1 card your opponent controls and 1 face-up Sky Striker Ace
// monster you control; destroy them. You can use each effect of this card's name once per turn.
#include "families/sky_striker.h"

namespace c25072579 {

constexpr Passcode id = 25072579;

static bool IsAceLink(Card m) {
  return m.IsFaceup() && m.IsSetCard(SET_SKY_STRIKER_ACE) && m.IsType(TYPE_LINK);
}

static bool chcon(const Call& call) {
  if (call.rp != call.tp.Opponent()) return false;
  LinkInfo info = Duel::GetChainInfo(call.ev);
  return (info.triggering.location & LOCATION_MZONE) != 0 && info.triggering.attack >= 2000;
}

static bool chtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.rp.Opponent(), LOCATION_MZONE).Where([](Card m) { return IsAceLink(m); }));
  }
  return true;
}

// What the rewritten effect does: its player destroys an Ace Link Monster of their opponent's.
static void rewritten(const Call& call) {
  Card m =
      step::SelectOne(call.tp, HINTMSG_DESTROY,
                      Opposing(call.tp, LOCATION_MZONE).Where([](Card t) { return IsAceLink(t); }));
  if (!m) return;
  Duel::HintSelection(m);
  Duel::Destroy(m, REASON_EFFECT);
}

static void chop(const Call& call) {
  Duel::ChangeTargetCard(call.ev, Group());
  Duel::ChangeChainOperation(call.ev, rewritten);
}

static bool descon(const Call& call) {
  Card mine = Duel::GetBattleMonster(call.tp);
  return mine == call.Handler() && Duel::GetBattleMonster(call.tp.Opponent());
}

static Group pool(const Call& call) {
  return Duel::GetMatchingGroup(Both(LOCATION_ONFIELD).Where([e = call.e, tp = call.tp](Card t) {
    return t.IsCanBeEffectTarget(e) &&
           (t.IsControler(tp.Opponent()) ||
            (t.IsControler(tp) && t.IsLocation(LOCATION_MZONE) && t.IsFaceup() &&
             t.IsSetCard(SET_SKY_STRIKER_ACE) && t.IsMonster()));
  }));
}

static const Pick& pair_pick() {
  static const Pick pick = {
      .min = 2,
      .max = 2,
      .check =
          [](const Group& g) {
            return Verdict(g.GetClassCount(&Card::GetControler) == static_cast<int>(g.size()));
          },
      .hint = HINTMSG_DESTROY};
  return pick;
}

static bool destg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return aux::CanSelectGroup(pool(call), pair_pick());
  Group targets = aux::SelectUnselectGroup(call.tp, pool(call), pair_pick());
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_SKY_STRIKER_ACE), .min = 1});
  c.SetSPSummonOnce(id);

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(chcon)
      .SetTarget(chtg)
      .SetOperation(chop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SKY_STRIKER_ACE}};
}

}  // namespace c25072579
