// An attack from its costs and declaration, through replays, up to the Damage Step.
#include <algorithm>
#include <utility>

#include "choices.h"
#include "locks.h"
#include "log.h"
#include "resets.h"

namespace engine {
namespace {

// Shared by CarryOutAttack() and Attack(), which count separately: a granted attack starts its
// replays from zero again.
constexpr int kMostAttacksInARow = 1000;

// Each entry holds card, real field id and controller, so a monster that left and returned under a
// new id makes the list differ even though the card is the same.
std::vector<Fighter> DefendersNow() {
  std::vector<Fighter> defenders;
  for (Card monster : game().players[CurrentBattle().attacker.controler.Opponent()].monsters) {
    if (monster) defenders.push_back(Fighter::Of(monster));
  }
  std::ranges::stable_sort(defenders, {}, &Fighter::real_field_id);
  return defenders;
}

void RaiseAttackEvent(EventCode code, Card card) {
  const Player player = CurrentBattle().attacker.controler;
  RaiseOnAll({.code = code, .eg = card, .ep = player, .rp = player});
}

// The closing Adjust() applies what the payment changed before AttackOnce() asks whether the
// attacker can still attack.
void PayAttackCosts(Card attacker) {
  for (Effect toll : RulesOn(attacker, EFFECT_ATTACK_COST)) {
    if (toll->deleted) continue;
    Perform(toll->operation, {.e = toll, .tp = CurrentBattle().attacker.controler, .c = attacker});
  }
  Adjust();
}

// EFFECT_PATRICIAN_OF_DARKNESS on the attacking player passes the choice to the opponent, and the
// log says so because the question then goes to the other side. Call it only with at least one
// target.
Card ChooseTarget(const Targets& targets) {
  std::vector<Option> options;
  for (Card monster : targets.monsters) options.push_back({.card = monster});
  if (targets.direct) options.push_back({});
  Player chooser = CurrentBattle().attacker.controler;
  if (FirstEffectOn(chooser, EFFECT_PATRICIAN_OF_DARKNESS)) {
    chooser = chooser.Opponent();
    Log(chooser, " chooses the attack target");
  }
  return options[AskOne(Question::Kind::AttackTarget, chooser, options)].card;
}

// Stores the target together with the defenders it was chosen from, and NeedsReplay() later
// measures the field against that pair. Both must be set before the event goes out, so that
// effects answering it see the new target.
void Aim(Card target) {
  CurrentBattle().target = Fighter::Of(target);
  CurrentBattle().defenders = DefendersNow();
  if (!target) return Log(CurrentBattle().attacker.card, " attacks directly");
  Log(CurrentBattle().attacker.card, " attacks ", target);
  // In this file NoteWriteTo() precedes every direct change to a card's own fields; keep that
  // order when adding another.
  NoteWriteTo(target);
  target->battle_position = target->place.position;
  RaiseAttackEvent(EVENT_BE_BATTLE_TARGET, target);
}

// Expects `attacker` to be in the current battle already, because the count and the event both
// take the player from there.
void DeclareAttack(Card attacker, Card target) {
  CurrentBattle().declared = true;
  NoteWriteTo(attacker);
  ++attacker->battles.announced;
  attacker->position_fixed_as = attacker->real_field_id;
  attacker->battle_position = attacker->place.position;
  CountActivity(CurrentBattle().attacker.controler, ACTIVITY_ATTACK, attacker);
  RaiseAttackEvent(EVENT_ATTACK_ANNOUNCE, attacker);
  Aim(target);
}

// A direct attack has no target card and so can never lose one. A target that merely changed sides
// counts as lost.
bool TargetIsLost() {
  return CurrentBattle().target.card && !CurrentBattle().target.HoldsItsSide();
}

// StaysOpen() asks only whether something now bars this target. A lure or a must-attack rule that
// appears after the choice therefore brings no replay by itself, while a new defender does.
bool NeedsReplay() {
  if (TargetIsLost() || CurrentBattle().defenders != DefendersNow()) return true;
  return !CurrentBattle().redirected &&
         !StaysOpen(CurrentBattle().attacker.card, CurrentBattle().target.card);
}

// False when the attack is given up.
bool Replay(const Targets& targets) {
  const Card attacker = CurrentBattle().attacker.card;
  Log("the attack of ", attacker, " is replayed");
  // With nothing left to attack the attack is given up even for a monster that must attack, and
  // ChooseTarget() is never reached with an empty list.
  if (targets.empty()) return false;
  if (!IsUnder(attacker, EFFECT_MUST_ATTACK) &&
      !Duel::SelectEffectYesNo(CurrentBattle().attacker.controler, attacker, HINTMSG_ATTACK)) {
    return false;
  }
  CurrentBattle().redirected = false;
  const Card target = ChooseTarget(targets);
  Aim(target);
  return true;
}

enum class AttackAllowance { Own, Granted };

// The attack under way is not yet in `used_attacks`, so TargetsLeft() still counts it as available
// when a replay asks for new targets.
Targets TargetsFor(Card attacker, AttackAllowance allowance) {
  return allowance == AttackAllowance::Own ? TargetsLeft(attacker) : TargetsInReach(attacker);
}

// Plays a declared attack to its end. The result is the real field id of the target that it is
// counted against, or nothing when it is not used up.
std::optional<int> CarryOutAttack(AttackAllowance allowance) {
  for (int replays = 0; replays < kMostAttacksInARow; ++replays) {
    const int declared_target = CurrentBattle().target.real_field_id;
    AnswerEvents();
    // The empty result here does not mean that the attack is kept; AttackOnce() asks HasEnded()
    // before it looks at the result.
    if (HasEnded()) return std::nullopt;
    // A stopped attack is still used up, against the target it had before the answers.
    if (!AttackGoesOn() || IsSkipped(PHASE_BATTLE)) return declared_target;
    const int target = CurrentBattle().target.real_field_id;
    if (!NeedsReplay()) {
      PlayDamageStep();
      return target;
    }
    if (!Replay(TargetsFor(CurrentBattle().attacker.card, allowance))) {
      // Giving up a replay normally costs the attack, counted against the target it had at that
      // moment. With DUEL_STORE_ATTACK_REPLAYS it costs nothing.
      if (game().Has(DUEL_STORE_ATTACK_REPLAYS)) return std::nullopt;
      return target;
    }
  }
  throw EndlessLoop{"replays of an attack"};
}

// `attacker` is a local copy because the battle record may be replaced while effects run, for
// instance by a forced attack. It decides at the end whether the monster that began the attack is
// still the one to charge for it.
void AttackOnce(Card card, AttackAllowance allowance, Card wanted = {}) {
  const Fighter attacker = Fighter::Of(card);
  CurrentBattle() = {};
  CurrentBattle().attacker = attacker;
  PayAttackCosts(card);
  // HasEnded() is asked after each step that lets effects run, and the function then leaves at
  // once without closing the battle or opening a window.
  if (HasEnded()) return;
  const bool paid = CurrentBattle().cost != Duel::AttackCost::Refused && AttackGoesOn();
  const Targets targets = paid ? TargetsFor(card, allowance) : Targets{};
  // An undeclared attack leaves `used_attacks` as it was, and EndBattle() runs no resets for it.
  if (targets.empty()) {
    EndBattle();
    OpenWindow();
    return;
  }
  const Card target = wanted && targets.Has(wanted) ? wanted : ChooseTarget(targets);
  DeclareAttack(card, target);
  const std::optional<int> used = CarryOutAttack(allowance);
  if (HasEnded()) return;
  if (used && attacker.HoldsItsSide()) {
    NoteWriteTo(card);
    card->battles.used_attacks.push_back(*used);
  }
  EndBattle();
}

void AttackByForce(Fighter attacker, Fighter target) {
  if (CurrentBattle().in_damage_step || !attacker.HoldsItsSide() || !target.HoldsItsSide()) return;
  if (!attacker.card.CanAttack()) return;
  // The battle being replaced hands its pending damage calculation and Damage Step resets to the
  // forced one, whose own EndBattle() below then deals with them.
  EndBattle(true);
  // The forced attack plays as if in the Battle Step whatever the phase is; being scoped, the
  // value also covers the early returns below.
  const ScopedValue phase(game().turn.phase, PHASE_BATTLE_STEP);
  CurrentBattle().attacker = attacker;
  DeclareAttack(attacker.card, target.card);
  AnswerEvents();
  if (HasEnded()) return;
  if (AttackGoesOn() && !TargetIsLost()) PlayDamageStep();
  if (HasEnded()) return;
  EndBattle();
}

// Needs an attacker in the current battle. The stop is kept in the battle record, so it holds
// until EndBattle() or a new battle clears it.
void StopAttack() {
  CurrentBattle().stopped = true;
  NoteWriteTo(CurrentBattle().attacker.card);
  CurrentBattle().attacker.card->status |= STATUS_ATTACK_CANCELED;
}

}  // namespace

Battle& CurrentBattle() { return game().battle.current; }

bool AttackGoesOn() {
  const Fighter attacker = CurrentBattle().attacker;
  return !CurrentBattle().stopped && attacker.HoldsItsSide() && attacker.card.CanAttack();
}

// Left alone inside the Damage Step, which deals with a missing or hindered attacker by its own
// course.
void StopHinderedAttack() {
  if (CurrentBattle().declared && !CurrentBattle().in_damage_step && !AttackGoesOn()) StopAttack();
}

void Attack(Card attacker) {
  // Drops a grant left over from an earlier attack, which would otherwise start an extra one here.
  game().battle.next = {};
  AttackOnce(attacker, AttackAllowance::Own);
  for (int attacks = 0; attacks < kMostAttacksInARow; ++attacks) {
    if (HasEnded()) return;
    // Taken out before the attack is played, because that attack may store a grant of its own.
    const auto [again, target] = std::exchange(game().battle.next, {});
    if (!again.HoldsItsSide() || !Duel::IsTurnPlayer(again.controler)) return;
    if (IsSkipped(PHASE_BATTLE) || !MayDeclareAttack(again.card)) return;
    const Targets targets = TargetsInReach(again.card);
    // Read it as two cases: with a named target, that very monster must still be there and in
    // reach; without one, any target or a direct attack will do.
    if (target.card ? !target.Stays() || !targets.Has(target.card) : targets.empty()) return;
    AttackOnce(again.card, AttackAllowance::Granted, target.card);
  }
  throw EndlessLoop{"attacks in a row"};
}

// An attack stopped before the Damage Step runs both resets below. One cut short inside it before
// the calculation was over runs only the first. An attack that was never declared, or one being
// replaced, runs neither.
void EndBattle(bool replaced) {
  // What was to last until this battle's damage calculation ends with the battle that never had
  // one: a stopped attack or a battle cut short in the Damage Step leaves nothing of it for a later
  // battle.
  if (!replaced && CurrentBattle().declared && !CurrentBattle().calculation_over) {
    CurrentBattle().calculation_over = true;
    ResetAtPhase(PHASE_DAMAGE_CAL);
  }
  // So does what was to last until its Damage Step ended, when it never had one: a battle that
  // enters its Damage Step always plays it to its end, which ends that there.
  if (!replaced && CurrentBattle().declared && !CurrentBattle().in_damage_step) {
    ResetAtPhase(PHASE_DAMAGE);
  }
  // The marks have to come off before the record is wiped, since that record is the only way here
  // to find the two cards.
  for (Card card : {CurrentBattle().attacker.card, CurrentBattle().target.card}) {
    if (!card) continue;
    NoteWriteTo(card);
    card->status &= ~(STATUS_ATTACK_CANCELED | STATUS_OPPO_BATTLE);
  }
  CurrentBattle() = {};
}

void ForgetBattles(Card card) {
  NoteWriteTo(card);
  card->battles = {};
  // If the current attacker loses its place before the calculation, its attack stops too; any
  // other card only loses its record.
  if (card == CurrentBattle().attacker.card && !CurrentBattle().calculated) StopAttack();
}

}  // namespace engine

using namespace engine;

bool Duel::NegateAttack() {
  RequireMayAct("NegateAttack");
  // Works until the damage is fixed, so an attack can still be negated early in the Damage Step,
  // whereas ChangeAttackTarget() refuses as soon as that step begins.
  if (!CurrentBattle().declared || CurrentBattle().damage || !AttackGoesOn()) return false;
  const Card attacker = CurrentBattle().attacker.card;
  const auto [effect, player] = game().actor;
  if (ResistsActor(attacker)) return false;
  StopAttack();
  Log("the attack of ", attacker, " is negated");
  // StopAttack() leaves the attacker in the battle record, so its controller can still be read for
  // this event.
  RaiseOnAll({.code = EVENT_ATTACK_DISABLED,
              .eg = attacker,
              .ep = CurrentBattle().attacker.controler,
              .re = effect,
              .r = REASON_EFFECT,
              .rp = player});
  FlushEvents();
  return true;
}

bool Duel::ChangeAttackTarget(Card target) {
  RequireMayAct("ChangeAttackTarget");
  if (!CurrentBattle().declared || CurrentBattle().in_damage_step || !AttackGoesOn()) return false;
  if (target && (!target.IsLocation(LOCATION_MZONE) || target == CurrentBattle().attacker.card))
    return false;
  // Set before Aim(), whose event may already be answered by effects that look at the battle.
  CurrentBattle().redirected = true;
  Aim(target);
  FlushEvents();
  return true;
}

void Duel::ChainAttack(Card target) {
  RequireMayAct("ChainAttack");
  // The grant is tied to the attacker's present stay in the Monster Zone; if it is already gone,
  // nothing is stored.
  if (CurrentBattle().attacker.Stays())
    game().battle.next = {CurrentBattle().attacker, Fighter::Of(target)};
}

void Duel::ForceAttack(Card attacker, Card target) {
  RequireMayAct("ForceAttack");
  if (attacker == target) return;
  // Fighters are captured rather than cards, so AttackByForce() can tell whether either monster
  // left or changed sides while the chain resolved.
  AfterChain([attacker = Fighter::Of(attacker), target = Fighter::Of(target)] {
    AttackByForce(attacker, target);
  });
}

Duel::AttackCost Duel::IsAttackCostPaid() { return CurrentBattle().cost; }

void Duel::AttackCostPaid(AttackCost state) {
  // Several tolls can report in turn, and one refusal outweighs every later report until the next
  // battle starts.
  if (CurrentBattle().cost != AttackCost::Refused) CurrentBattle().cost = state;
}
