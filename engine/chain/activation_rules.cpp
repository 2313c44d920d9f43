#include "activation_rules.h"

#include <algorithm>

#include "game.h"
#include "life_points.h"
#include "locks.h"
#include "zones.h"

namespace engine {
namespace {

bool IsBeingExamined(Effect effect) { return Contains(game().chain.examined, effect); }

// While it is examined, an effect describes the activation in question instead.
bool DescribesItsLastActivation(Effect effect) {
  return effect->active_type != TYPE_NONE && !IsBeingExamined(effect);
}

bool MayActivateCard(Card card, Player player) {
  CardType type = card->printed.type;
  if (card->place.location == LOCATION_HAND) {
    if (!(type & TYPE_TRAP)) {
      return (type & (TYPE_SPELL | TYPE_PENDULUM)) && player == game().turn.player;
    }
  } else {
    bool is_set = card->place.location == LOCATION_SZONE && !card.IsFaceup();
    if (!is_set || (type & TYPE_MONSTER)) return false;
    if (type & TYPE_QUICKPLAY) return !(card->status & STATUS_SET_TURN);
  }
  std::optional<Effects> permissions = PermissionsFor(card, player);
  return !permissions || !permissions->empty();
}

bool HasZoneFor(Effect effect, Card card, Player player, const Event& event) {
  if (card->place.location != LOCATION_HAND) return true;
  Location row = RowOf(card);
  if (row == LOCATION_FZONE) return true;
  return FreeZones(player, row, card,
                   {.user = player, .zones = ZonesAllowed(effect, player, event)}) != 0;
}

bool ListsActivationCosts() { return !game().index[EFFECT_ACTIVATE_COST].empty(); }

bool IsActivationBarred(Effect effect, Card card, Player player) {
  if (SourceOf(effect) && (card->forbidden || FirstEffectOn(card, EFFECT_CANNOT_TRIGGER))) {
    return true;
  }
  if (IsCardActivation(effect) && !card.CheckUniqueOnField(player)) return true;
  return AnyHolds(player, EFFECT_CANNOT_ACTIVATE, effect, player);
}

// The Life Points that the activation's tolls will take from its player, who must be able to pay
// them all together: none when a toll refuses or they take more than the player has. The tolls are
// paid before the activation's own cost, so their operations run first without paying.
std::optional<int> TakenByTolls(Effect effect, Player player, const Event& event) {
  // In most duels there is no such toll at all, and no list of them to make.
  if (!ListsActivationCosts()) return 0;
  const Effects tolls = ActivationCosts(effect, player);
  for (Effect toll : tolls) {
    if (!Passes(toll, toll->cost, effect, player)) return std::nullopt;
  }
  if (tolls.empty()) return 0;
  int taken = RehearsedPayments(player, [&] {
    for (Effect toll : tolls) {
      const Call call = CallFor(toll, player, event);
      const Argument argument = call;
      Invoke(Purpose::Consult, {toll, player}, toll->operation, {&argument, 1});
    }
  });
  if (taken > Duel::GetLP(player)) return std::nullopt;
  return taken;
}

bool PassesAll(const std::vector<ChainLimit>& limits, Effect effect, Player player) {
  for (const ChainLimit& limit : std::vector(limits)) {
    const Argument arguments[] = {effect, player, limit.setter.player};
    if (!Invoke(Purpose::Consult, limit.setter, limit.allowed, arguments)) return false;
  }
  return true;
}

bool AnswersADamageStepEvent(Effect effect) {
  return effect->code.value >= EVENT_BATTLE_START && effect->code.value <= EVENT_DAMAGE_STEP_END;
}

std::optional<Event> EventFor(Effect effect) {
  if (effect->code == EVENT_FREE_CHAIN) return game().events.free_chain;
  return Duel::CheckEvent(static_cast<EventCode>(effect->code.value));
}

}  // namespace

int SpellSpeed(Effect effect) {
  if (effect->type & (EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F)) return 2;
  if (!IsCardActivation(effect)) return 1;
  Card card = effect.GetHandler();
  if (card->printed.type & TYPE_COUNTER) return 3;
  if (card->printed.type & (TYPE_TRAP | TYPE_QUICKPLAY)) return 2;
  if (FirstEffectOn(card, EFFECT_BECOME_QUICK)) return 2;
  // A Set Spell's leave to be activated quickly is its own, and works while it lies face-down. The
  // list is walked as it stood, as a condition asked may register more of them.
  if (card.IsFacedown()) {
    KeptList<Effect> quicks;
    const Effects& listed = game().index[EFFECT_BECOME_QUICK];
    quicks->assign(listed.begin(), listed.end());
    for (Effect quick : quicks) {
      if (quick->bearer == card && (quick->type & EFFECT_TYPE_SINGLE) && HoldsWhileSet(quick)) {
        return 2;
      }
    }
  }
  return 1;
}

CardType TypeOnActivation(Effect effect) {
  bool by_its_bearer = effect->type & (kActivatedTypes | EFFECT_TYPE_XMATERIAL);
  Card card = by_its_bearer ? effect.GetHandler() : effect->owner;
  if (!card) return TYPE_NONE;
  if (IsCardActivation(effect) && RowOf(card) == LOCATION_PZONE) return TYPE_SPELL | TYPE_PENDULUM;
  CardType type = card.GetType();
  return (type & TYPE_MONSTER) ? type & ~TYPE_TRAP : type;
}

bool WorksFromItsPlace(Effect effect) {
  if (effect->flags & EFFECT_FLAG_FIELD_ONLY) return static_cast<bool>(effect->owner);
  Card card = SourceOf(effect);
  if (!card || card->being_summoned || !IsInRange(effect)) return false;
  if (!(card->place.location & (LOCATION_ONFIELD | LOCATION_REMOVED | LOCATION_EXTRA))) return true;
  if (!card.IsFaceup()) {
    return (effect->flags & EFFECT_FLAG_SET_AVAILABLE) ||
           (card->place.location == LOCATION_EXTRA && !(card->printed.type & TYPE_PENDULUM));
  }
  return !(card->place.location & LOCATION_ONFIELD) || (card->status & STATUS_EFFECT_ENABLED);
}

// Off the field a card is never negated.
bool IsSilenced(Effect effect) {
  if (effect->flags & EFFECT_FLAG_CANNOT_DISABLE) return false;
  Card source = SourceOf(effect);
  return source && (source->place.location & LOCATION_ONFIELD) && source.IsFaceup() &&
         ((source->status & STATUS_DISABLED) || source->forbidden);
}

bool LiesWhereItMayBeActivated(Card card) {
  const Location location = card->place.location;
  return location == LOCATION_HAND || (location == LOCATION_SZONE && !card.IsFaceup());
}

bool IsAtHand(Effect effect, Player player) {
  if (effect->deleted) return false;
  if (IsCardActivation(effect)) {
    Card card = effect->bearer;
    return card && card->place.controler == player && MayActivateCard(card, player);
  }
  if (!WorksFromItsPlace(effect)) return false;
  if (effect.GetHandler()->status & STATUS_BATTLE_DESTROYED) return false;
  if (IsSilenced(effect)) return false;
  return (effect->flags & EFFECT_FLAG_BOTH_SIDE) || effect.GetHandlerPlayer() == player;
}

bool SuitsTheBattleStep(Effect effect) {
  Phase phase = game().turn.phase;
  if (!(phase & (PHASE_DAMAGE | PHASE_DAMAGE_CAL)) || AnswersADamageStepEvent(effect)) return true;
  if (IsCardActivation(effect) && (effect.GetHandler()->printed.type & TYPE_COUNTER)) return true;
  // In the older Damage Step, what is allowed during damage calculation is allowed around it too.
  if (game().Has(DUEL_6_STEP_BATLLE_STEP) && (effect->flags & EFFECT_FLAG_DAMAGE_CAL)) return true;
  return effect->flags & (phase == PHASE_DAMAGE ? EFFECT_FLAG_DAMAGE_STEP : EFFECT_FLAG_DAMAGE_CAL);
}

// In the Damage Step a forced trigger always starts, and so does any trigger of what the battle
// does. What an effect does there, from the cost of its activation to the end of its chain, an
// optional trigger answers only when it may be used in the Damage Step.
bool SuitsTheBattleStep(Effect trigger, bool by_an_effect) {
  if (!(game().turn.phase & (PHASE_DAMAGE | PHASE_DAMAGE_CAL))) return true;
  if (!(trigger->type & EFFECT_TYPE_TRIGGER_O) || !by_an_effect) return true;
  if (AnswersADamageStepEvent(trigger)) return true;
  return trigger->flags & (EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
}

bool PassesChainLimits(Effect effect, Player player) {
  const ChainState& chain = game().chain;
  if (chain.link_limits.empty() && chain.chain_limits.empty()) return true;
  const ScopedPush examination(game().chain.examined, effect);
  return PassesAll(chain.link_limits, effect, player) &&
         PassesAll(chain.chain_limits, effect, player);
}

bool PassesProbes(Effect effect, Player player, const Event& event, Probes probes, int tolls) {
  if (!effect->condition && !effect->cost && !effect->target) return true;
  Call call = CallFor(effect, player, event);
  if (probes.condition && !Passes(effect->condition, call)) return false;
  call.chk = 0;
  // The cost and target run once the tolls are paid, and their probes see what the tolls leave.
  const LifePointsSetAside aside(player, tolls);
  return (!probes.cost || Passes(effect->cost, call)) &&
         (!probes.target || Passes(effect->target, call));
}

bool CanBeActivated(Effect effect, Player player, const Event& event, Probes probes) {
  if (IsBeingExamined(effect) || !effect.CheckCountLimit(player)) return false;
  const ScopedPush examination(game().chain.examined, effect);
  Acting acting(effect, player);
  const Card card = effect.GetHandler();
  if (IsActivationBarred(effect, card, player)) return false;
  if (probes.zone && IsCardActivation(effect) && !HasZoneFor(effect, card, player, event)) {
    return false;
  }
  std::optional<int> tolls = TakenByTolls(effect, player, event);
  return tolls && PassesProbes(effect, player, event, probes, *tolls);
}

Zones ZonesAllowed(Effect effect, Player player, const Event& event) {
  if (!(effect->flags & EFFECT_FLAG_LIMIT_ZONE)) return ZONES_ALL;
  const Call call = CallFor(effect, player, event);
  const Argument arguments[] = {call};
  return Invoke(Purpose::Consult, {effect, player}, effect->value, arguments).As<Zones>();
}

Location RowOf(Card card) {
  if (card->printed.type & TYPE_PENDULUM) return LOCATION_PZONE;
  return (card->printed.type & TYPE_FIELD) ? LOCATION_FZONE : LOCATION_SZONE;
}

std::optional<Effects> PermissionsFor(Card card, Player player) {
  bool from_hand = card->place.location == LOCATION_HAND;
  if (!(card->printed.type & TYPE_TRAP) || !(from_hand || (card->status & STATUS_SET_TURN))) {
    return std::nullopt;
  }
  const Code leave = from_hand ? EFFECT_TRAP_ACT_IN_HAND : EFFECT_TRAP_ACT_IN_SET_TURN;
  // Most duels list no such leave at all, and looking on the card would find none.
  if (game().index[leave].empty()) return Effects{};
  return UsableEffectsOn(card, leave, player);
}

Effects ActivationCosts(Effect effect, Player player) {
  if (!ListsActivationCosts()) return {};
  Effects tolls = EffectsOn(player, EFFECT_ACTIVATE_COST);
  std::erase_if(tolls, [&](Effect toll) { return !Passes(toll, toll->target, effect, player); });
  return tolls;
}

}  // namespace engine

using namespace engine;

bool Effect::IsActivated() const { return (*this)->type & kActivatedTypes; }

bool Effect::IsActivatable(Player player) const { return IsActivatable(player, {}); }

bool Effect::IsActivatable(Player player, Ignoring ignoring) const {
  if (!IsActivated() || !GetHandler() || !player.IsReal()) return false;
  if (!ignoring.location && !IsAtHand(*this, player)) return false;
  return CanBeActivated(*this, player, EventFor(*this).value_or(Event{}),
                        {.zone = !ignoring.location, .target = !ignoring.target});
}

Location Effect::GetActivateLocation() const {
  if (DescribesItsLastActivation(*this)) return (*this)->active_location;
  return GetHandler() ? GetHandler()->place.location : LOCATION_NONE;
}

int Effect::GetActivateSequence() const {
  if (DescribesItsLastActivation(*this)) return (*this)->active_sequence;
  return GetHandler() ? GetHandler()->place.sequence : 0;
}

CardType Effect::GetActiveType() const {
  return DescribesItsLastActivation(*this) ? (*this)->active_type : TypeOnActivation(*this);
}

bool Effect::IsActiveType(CardType type) const { return GetActiveType() & type; }
bool Effect::IsMonsterEffect() const { return IsActiveType(TYPE_MONSTER); }
bool Effect::IsSpellEffect() const { return IsActiveType(TYPE_SPELL); }
bool Effect::IsTrapEffect() const { return IsActiveType(TYPE_TRAP); }
bool Effect::IsSpellTrapEffect() const { return IsActiveType(TYPE_SPELL | TYPE_TRAP); }

Effect Card::GetActivateEffect() const {
  for (Effect effect : (*this)->effects) {
    if (IsCardActivation(effect)) return effect;
  }
  return {};
}

std::optional<Call> Card::CheckActivateEffect(ActivationCheck check) const {
  Player player = ActingPlayerOr((*this)->place.controler);
  for (Effect effect : Effects((*this)->effects)) {
    if (!IsCardActivation(effect) || IsBeingExamined(effect)) continue;
    // Ignoring the condition leaves the event: an activation that answers an event which is not at
    // hand could not be made now, and its functions would read what is not there.
    std::optional<Event> event = EventFor(effect);
    if (!event || !effect.CheckCountLimit(player)) continue;
    const ScopedPush examination(game().chain.examined, effect);
    Probes probes = {.condition = !check.ignore_condition, .cost = !check.ignore_cost};
    if (!PassesProbes(effect, player, *event, probes)) continue;
    return CallFor(effect, player, check.copy_event ? *event : Event{});
  }
  return std::nullopt;
}
