// An attack from its costs and declaration, through replays, up to the Damage Step.
#include <algorithm>
#include <utility>

#include "choices.h"
#include "log.h"

namespace engine {
namespace {

// Bounds two separate loops: the replays of one attack and the attacks granted in a row. Running
// past it throws EndlessLoop, so effects that keep feeding each other cannot hang the duel.
constexpr int kMostAttacksInARow = 1000;

Battle& battle() { return game().battle.current; }

// Sorted by real field id, so that NeedsReplay() can compare two of these lists with != and the
// order of the zones makes no difference.
std::vector<Fighter> DefendersNow() {
  std::vector<Fighter> defenders;
  for (Card monster : game().players[battle().attacker.controler.Opponent()].monsters) {
    if (monster) defenders.push_back(Fighter::Of(monster));
  }
  std::ranges::stable_sort(defenders, {}, &Fighter::real_field_id);
  return defenders;
}

// The player in the event is the attacker's controller even when `card` is the target.
void RaiseAttackEvent(EventCode code, Card card) {
  const Player player = battle().attacker.controler;
  const Event event{.code = code, .eg = card, .ep = player, .rp = player};
  RaiseOn(card, event);
  Raise(event);
}

// A toll's operation gives its verdict through Duel::AttackCostPaid(), and AttackOnce() reads it
// from the battle afterwards. `deleted` is checked inside the loop because the operation of one
// toll can remove a later one from play.
void PayAttackCosts(Card attacker) {
  for (Effect toll : RulesOn(attacker, EFFECT_ATTACK_COST)) {
    if (toll->deleted) continue;
    Perform(toll->operation, {.e = toll, .tp = battle().attacker.controler, .c = attacker});
  }
  Adjust();
}

// The option without a card is the direct attack, so a null result is a valid choice. `targets`
// must not be empty, or there would be no option to index; callers test that first.
Card ChooseTarget(const Targets& targets) {
  std::vector<Option> options;
  for (Card monster : targets.monsters) options.push_back({.card = monster});
  if (targets.direct) options.push_back({});
  Player chooser = battle().attacker.controler;
  if (FirstEffectOn(chooser, EFFECT_PATRICIAN_OF_DARKNESS)) chooser = chooser.Opponent();
  return options[AskOne(Question::Kind::AttackTarget, chooser, options)].card;
}

// Shared by the declaration, the replay and a change of target. Taking the defenders anew here is
// what settles a replay: with the old list, NeedsReplay() would find the same difference again
// each time round. A direct attack returns before any target event is raised.
void Aim(Card target) {
  battle().target = Fighter::Of(target);
  battle().defenders = DefendersNow();
  if (!target) return Log(battle().attacker.card, " attacks directly");
  Log(battle().attacker.card, " attacks ", target);
  target->battle_position = target->place.position;
  RaiseAttackEvent(EVENT_BE_BATTLE_TARGET, target);
}

// `declared` comes first because Duel::NegateAttack() and Duel::ChangeAttackTarget() refuse to
// work without it. The announcement is raised ahead of the event for the target, which Aim()
// raises.
void Declare(Card attacker, Card target) {
  battle().declared = true;
  ++attacker->battles.announced;
  attacker->position_fixed_as = attacker->real_field_id;
  attacker->battle_position = attacker->place.position;
  CountActivity(battle().attacker.controler, ACTIVITY_ATTACK, attacker);
  RaiseAttackEvent(EVENT_ATTACK_ANNOUNCE, attacker);
  Aim(target);
}

// Effects can stop, redirect or strand the attack in here, so callers must test AttackGoesOn() and
// the target again afterwards.
void AnswerAttack() {
  FlushEvents();
  Adjust();
  OpenWindow(TIMING_ATTACK | TIMING_BATTLE_PHASE);
}

bool TargetIsLost() { return battle().target.card && !battle().target.HoldsItsSide(); }

// Suppose the target was chosen among monsters with ids 4 and 7: if 9 joins them or 4 leaves, the
// lists differ and the attack is replayed. An effect may redirect an attack to a monster that the
// attacker could not have picked itself, so reach is not asked after a redirection, though the
// other two tests still hold.
bool NeedsReplay() {
  if (TargetIsLost() || battle().defenders != DefendersNow()) return true;
  return !battle().redirected && !TargetsInReach(battle().attacker.card).Has(battle().target.card);
}

// False when the attack is given up.
bool Replay(const Targets& targets) {
  const Card attacker = battle().attacker.card;
  Log("the attack of ", attacker, " is replayed");
  if (targets.empty()) return false;
  // A monster that must attack skips the question, so its player cannot give the attack up while a
  // target remains.
  if (RulesOn(attacker, EFFECT_MUST_ATTACK).empty() &&
      !Duel::SelectEffectYesNo(battle().attacker.controler, attacker, HINTMSG_ATTACK)) {
    return false;
  }
  // The new target is the player's own choice again, so the reach test has to apply to it.
  battle().redirected = false;
  const Card target = ChooseTarget(targets);
  Aim(target);
  return true;
}

// An Own attack is limited by the attacks already used up; a Granted one, from
// Duel::ChainAttack(), ignores them.
enum class Allowance { Own, Granted };

Targets TargetsFor(Card attacker, Allowance allowance) {
  return allowance == Allowance::Own ? TargetsLeft(attacker) : TargetsInReach(attacker);
}

// Plays a declared attack to its end. The result is the real field id of the target that it is
// counted against, or nothing when it is not used up.
std::optional<int> CarryOut(Allowance allowance) {
  for (int replays = 0; replays < kMostAttacksInARow; ++replays) {
    // Read before the players answer, since an answer may change the target. If an attack on id 5
    // is redirected to id 8 and then stopped, it counts against 5; if it goes through, it counts
    // against 8.
    const int declared_target = battle().target.real_field_id;
    AnswerAttack();
    if (!AttackGoesOn() || IsSkipped(PHASE_BATTLE)) return declared_target;
    const int target = battle().target.real_field_id;
    if (!NeedsReplay()) {
      PlayDamageStep();
      return target;
    }
    if (!Replay(TargetsFor(battle().attacker.card, allowance))) {
      // Returning nothing keeps the attack out of `used_attacks`, so under this rule the monster
      // may declare it again.
      if (game().Has(DUEL_STORE_ATTACK_REPLAYS)) return std::nullopt;
      return target;
    }
  }
  throw EndlessLoop{"replays of an attack"};
}

// The attacker has to be in the fresh battle before the costs are paid, because PayAttackCosts()
// takes the paying player from it. `wanted` is only a preference: when it cannot be attacked, the
// choice is made as usual.
void AttackOnce(Card card, Allowance allowance, Card wanted = {}) {
  const Fighter attacker = Fighter::Of(card);
  battle() = {};
  battle().attacker = attacker;
  PayAttackCosts(card);
  const bool paid = battle().cost != Duel::AttackCost::Refused && AttackGoesOn();
  const Targets targets = paid ? TargetsFor(card, allowance) : Targets{};
  // Nothing was declared, so no attack is used up, but the players still get their window to act.
  if (targets.empty()) {
    EndBattle();
    OpenWindow(TIMING_BATTLE_PHASE);
    return;
  }
  const Card target = wanted && targets.Has(wanted) ? wanted : ChooseTarget(targets);
  Declare(card, target);
  const std::optional<int> used = CarryOut(allowance);
  // A monster that left or changed sides during the attack gets no entry, since its record must
  // not carry over to its new stay.
  if (used && attacker.HoldsItsSide()) card->battles.used_attacks.push_back(*used);
  EndBattle();
}

// Runs after the chain, when either monster may be gone, hence the checks on both. A forced attack
// pays no costs, uses up none of the monster's attacks and is never replayed: a lost target just
// ends it.
void AttackByForce(Fighter attacker, Fighter target) {
  if (battle().in_damage_step || !attacker.HoldsItsSide() || !target.HoldsItsSide()) return;
  if (!attacker.card.CanAttack()) return;
  EndBattle();
  const Phase phase = std::exchange(game().turn.phase, PHASE_BATTLE_STEP);
  battle().attacker = attacker;
  Declare(attacker.card, target.card);
  AnswerAttack();
  if (AttackGoesOn() && !TargetIsLost()) PlayDamageStep();
  EndBattle();
  game().turn.phase = phase;
}

void StopAttack() {
  battle().stopped = true;
  battle().attacker.card->status |= STATUS_ATTACK_CANCELED;
}

}  // namespace

bool AttackGoesOn() {
  const Fighter attacker = battle().attacker;
  return !battle().stopped && attacker.HoldsItsSide() && attacker.card.CanAttack();
}

void StopHinderedAttack() {
  if (battle().declared && !battle().in_damage_step && !AttackGoesOn()) StopAttack();
}

// `next` is emptied before each granted attack, so one grant gives one attack, while that attack
// may leave a new grant behind. A grant that names a target lapses if that monster has left or is
// out of reach; one without a target needs only something to attack.
void Attack(Card attacker) {
  game().battle.next = {};
  AttackOnce(attacker, Allowance::Own);
  for (int attacks = 0; attacks < kMostAttacksInARow; ++attacks) {
    const auto [again, target] = std::exchange(game().battle.next, {});
    if (!again.HoldsItsSide() || !Duel::IsTurnPlayer(again.controler)) return;
    if (IsSkipped(PHASE_BATTLE) || !MayDeclareAttack(again.card)) return;
    const Targets targets = TargetsInReach(again.card);
    if (target.card ? !target.Stays() || !targets.Has(target.card) : targets.empty()) return;
    AttackOnce(again.card, Allowance::Granted, target.card);
  }
  throw EndlessLoop{"attacks in a row"};
}

void EndBattle() {
  for (Card card : {battle().attacker.card, battle().target.card}) {
    if (card) card->status &= ~(STATUS_ATTACK_CANCELED | STATUS_OPPO_BATTLE);
  }
  battle() = {};
}

// Once damage is calculated the attack has done its work, so losing the attacker no longer stops
// it.
void ForgetBattles(Card card) {
  card->battles = {};
  if (card == battle().attacker.card && !battle().calculated) StopAttack();
}

}  // namespace engine

using namespace engine;

bool Duel::NegateAttack() {
  RequireMayAct("NegateAttack");
  if (!battle().declared || battle().damage || !AttackGoesOn()) return false;
  const Card attacker = battle().attacker.card;
  const auto [effect, player] = game().actor;
  if (effect && IsImmune(attacker, effect)) return false;
  StopAttack();
  Log("the attack of ", attacker, " is negated");
  const Event event{.code = EVENT_ATTACK_DISABLED,
                    .eg = attacker,
                    .ep = battle().attacker.controler,
                    .re = effect,
                    .r = REASON_EFFECT,
                    .rp = player};
  RaiseOn(attacker, event);
  Raise(event);
  FlushEvents();
  return true;
}

// A null target turns the attack into a direct one. Reach is not tested here; `redirected` tells
// NeedsReplay() to leave it out as well.
bool Duel::ChangeAttackTarget(Card target) {
  RequireMayAct("ChangeAttackTarget");
  if (!battle().declared || battle().in_damage_step || !AttackGoesOn()) return false;
  if (target && (!target.IsLocation(LOCATION_MZONE) || target == GetAttacker())) return false;
  battle().redirected = true;
  Aim(target);
  FlushEvents();
  return true;
}

// Only leaves a note that Attack() picks up after the current attack. A second call overwrites the
// first.
void Duel::ChainAttack(Card target) {
  RequireMayAct("ChainAttack");
  if (battle().attacker.Stays()) game().battle.next = {battle().attacker, Fighter::Of(target)};
}

// The monsters are recorded as they stand now, so one that leaves before the chain ends is not
// taken for the same fighter if it comes back.
void Duel::ForceAttack(Card attacker, Card target) {
  RequireMayAct("ForceAttack");
  if (attacker == target) return;
  AfterChain([attacker = Fighter::Of(attacker), target = Fighter::Of(target)] {
    AttackByForce(attacker, target);
  });
}

Duel::AttackCost Duel::IsAttackCostPaid() { return battle().cost; }

// A refusal sticks: if one toll is refused and the next reports payment, the attack still fails.
void Duel::AttackCostPaid(AttackCost state) {
  if (battle().cost != AttackCost::Refused) battle().cost = state;
}
