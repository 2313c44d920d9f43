// If this card is Normal or Special Summoned: declare 1 card type; while a monster you control is
// attacking this turn, your opponent cannot activate cards of that type (monster effects, when
// Monster was declared). Once per turn: this card's name becomes that of another GADGET monster you
// declare, until the End Phase.
#include "card_script.h"

namespace c18486927 {

constexpr Passcode id = 18486927;

static bool locktg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_CARDTYPE);
  call.e.SetLabel(Duel::SelectOption(call.tp, {DECLTYPE_MONSTER, DECLTYPE_SPELL, DECLTYPE_TRAP}));
  return true;
}

// The attack goes on while its attacker is still in the battle, and to the battle's end once the
// battle itself destroyed it. Moved on by an effect, or back on the field as a new card, it attacks
// no more, though the battle's records still name it. It is yours by the side it fought on.
static bool lockcon(Effect e) {
  Card attacker = Duel::GetAttacker();
  if (!attacker) return false;
  const bool attacks =
      attacker.IsRelateToBattle() || (!attacker.IsOnField() && attacker.IsBattleDestroyed());
  return attacks && step::BattleSideOf(attacker) == e.GetHandlerPlayer();
}

static bool lockval(Effect e, Effect re) {
  CardType declared = e.GetLabel<CardType>();
  return re.IsActiveType(declared) &&
         (declared == TYPE_MONSTER || re.IsHasType(EFFECT_TYPE_ACTIVATE));
}

static void lockop(const Call& call) {
  int option = call.e.GetLabel();
  CardType declared = option == 0 ? TYPE_MONSTER : option == 1 ? TYPE_SPELL : TYPE_TRAP;
  PlayerEffect(call.Handler(), LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetLabel(declared)
      .SetCondition(lockcon)
      .SetValue(lockval)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

// A GADGET monster that does not bear this card's current name.
static std::vector<std::int64_t> other_gadget(Card c) {
  return {SET_GADGET, OPCODE_ISSETCARD, c.GetCode(),   OPCODE_ISCODE, OPCODE_NOT,
          OPCODE_AND, TYPE_MONSTER,     OPCODE_ISTYPE, OPCODE_AND};
}

// Not offered while no other GADGET monster's name can be declared.
static bool nametg(const Call& call) {
  if (call.IsProbe()) return Duel::CanAnnounceCard(other_gadget(call.Handler()));
  Module& module = *Duel::GetMetatable(id);
  module.announce_filter = other_gadget(call.Handler());
  Duel::SetTargetParam(Duel::AnnounceCard(call.tp, module.announce_filter));
  Duel::SetOperationInfo(CATEGORY_ANNOUNCE, {.player = call.tp, .param = ANNOUNCE_CARD_FILTER});
  return true;
}

static void nameop(const Call& call) {
  Passcode declared = Duel::GetChainInfo().target_param;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(declared)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetTarget(locktg)
      .SetOperation(lockop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetTarget(nametg)
      .SetOperation(nameop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GADGET}};
}

}  // namespace c18486927
