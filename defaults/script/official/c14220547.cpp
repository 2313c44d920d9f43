// If you Ritual Summon exactly 1 monster with a Spell effect: you can send 1 monster from your
// Extra Deck, or from your opponent's, to the Graveyard. If you Fusion Summon exactly 1 monster
// with a Spell effect: you can target it; it gains ATK equal to its original ATK, it cannot attack
// directly, and it can only attack your opponent's Attack Position monsters, until the end of this
// turn. Each effect once per turn.
#include "families/branded.h"

namespace c14220547 {

constexpr Passcode id = 14220547;

// The one face-up monster of that kind that the player summoned with a Spell effect.
static bool summonedbyspell(const Call& call, bool (Card::*kind)() const) {
  if (call.eg.size() != 1 || !call.re || !call.re.IsSpellEffect()) return false;
  Card monster = call.eg.GetFirst();
  return monster.IsFaceup() && (monster.*kind)() && monster.IsSummonPlayer(call.tp);
}

// The Fusion Monster is kept as it was summoned: one that has moved on since is no longer it.
static bool atkcon(const Call& call) {
  return summonedbyspell(call, &Card::IsFusionMonster) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_EXTRA, LOCATION_EXTRA) > 0;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_ALL, LOCATION_EXTRA));
  return true;
}

static void tgop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  bool own = Duel::GetFieldGroupCount(call.tp, LOCATION_EXTRA) > 0;
  bool theirs = Duel::GetFieldGroupCount(call.Opponent(), LOCATION_EXTRA) > 0;
  if (!own && !theirs) return;
  int choice =
      Duel::SelectEffect(call.tp, {{own, aux::Stringid(id, 2)}, {theirs, aux::Stringid(id, 3)}});
  Player from = choice == 1 ? call.tp : call.Opponent();
  if (from != call.tp) {
    Duel::ConfirmCards(call.tp, Duel::GetFieldGroup(from, LOCATION_EXTRA));
  }
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, Own(from, LOCATION_EXTRA).Where([](Card c) {
    return c.IsMonster() && c.IsAbleToGrave();
  }));
  if (!sent) return;
  Duel::BreakEffect();
  Duel::SendtoGrave(sent, REASON_EFFECT);
  if (from != call.tp) Duel::ShuffleExtra(from);
}

static bool atktg(const Call& call) {
  if (call.chkc) return false;
  Card monster = step::KeptEventCards(call, call.eg).GetFirst();
  if (call.IsProbe()) return monster && monster.IsCanBeEffectTarget(call.e);
  Duel::SetTargetCard(monster);
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(monster));
  return true;
}

static bool notattackable(Effect e, Card target) {
  return !(target.IsAttackPos() && target.IsControler(e.GetHandler().GetControler().Opponent()));
}

static void atkop(const Call& call) {
  Card monster = step::FaceupTarget(call);
  if (!step::RelatedSelf(call) || !monster) return;
  Card self = call.Handler();
  step::Give(self, monster, EFFECT_UPDATE_ATTACK, monster.GetBaseAttack(),
             RESETS_STANDARD_PHASE_END);
  step::Give(self, monster, EFFECT_CANNOT_SELECT_BATTLE_TARGET, notattackable,
             RESETS_STANDARD_PHASE_END);
  step::Give(self, monster, EFFECT_CANNOT_DIRECT_ATTACK, {}, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return summonedbyspell(call, &Card::IsRitualMonster); })
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14220547
