/*
 * Checks the cards of one archetype by running short duels on a fresh Board and reading back where
 * cards ended up, the Life Points and the battle values. Place sets up the position, a play such
 * as Attack or Activate is extended with choices, triggers and responses, and Resolve carries it
 * out, so setup comes before the play and expectations after it. Beside the cards under test stand
 * decoys that miss one condition, which shows where an effect draws its line.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSearcher = 1278431, kGuard = 1953925, kNegator = 10509340, kLink = 10547580,
                   kFusion = 12652643, kSealer = 17663375, kCaller = 27483935, kRite = 30435145,
                   kLinkSearched = 37694547, kPartner = 95735217;
constexpr Passcode kGolem = CARD_ANCIENT_GEAR_GOLEM;
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

// The defaults give a Level 4 EARTH Machine of the archetype, which is Normal Summoned without a
// Tribute. Tests raise the level when Tributes or level sums matter.
Plain Member(int level = 4, CardType type = TYPE_EFFECT) {
  return {.type = type,
          .setcodes = {SET_ANCIENT_GEAR},
          .attribute = ATTRIBUTE_EARTH,
          .race = RACE_MACHINE,
          .level = level};
}

int Count(Player player, Location location) { return Duel::GetFieldGroupCount(player, location); }

// ---- The attack locks

TEST(AncientGear, WhileTheyAttackTheOpponentCannotAnswerWithTheLockedKind) {
  struct Case {
    Passcode code;
    // True when Spells and Traps are locked during the attack, false when monster effects are.
    bool spells_locked;
  };
  for (auto [code, spells_locked] : {Case{kNegator, true},
                                     {kFusion, true},
                                     {kSearcher, true},
                                     {kGuard, true},
                                     {kSealer, false}}) {
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, code);
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
    Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(200));
    Card locked = spells_locked ? trap : monster, free = spells_locked ? monster : trap;
    // The locked card must be usable before the battle, otherwise its absence during the attack
    // would prove nothing about the lock.
    EXPECT_TRUE(board.CanActivate(locked)) << code;  // while nothing attacks
    // Read before the battle, while both monsters are still on the field. A 1700 attacker against
    // a 1000 monster costs 700, so with the monster's 200 recovered the opponent ends at 7500. The
    // floor of 0 covers an attacker that is weaker than its target.
    int damage = std::max(0, attacker.GetAttack() - monster.GetAttack());
    board.ToBattlePhase().Resolve();
    // The free kind is answered in the same attack in which the locked kind is never offered, so
    // the lock is shown to be selective.
    board.Attack(attacker, monster).NeverOffering(locked).Respond(free).By(opponent).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - damage + (spells_locked ? 200 : 100)) << code;
  }
}

// Banished and returned by the cost of its own trigger as it attacks, the monster is a new card and
// no attacker, though the battle still names it: the opponent may answer with the locked kind.
TEST(AncientGear, TheLockEndsWhenTheAttackerCameBackANewCard) {
  for (auto [code, spells_locked] : {std::pair(kNegator, true),
                                     {kFusion, true},
                                     {kSearcher, true},
                                     {kGuard, true},
                                     {kSealer, false}}) {
    SCOPED_TRACE(code);
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, code);
    // The trigger is forced and moves the attacker as a cost, so the monster is already back on
    // the field when the opponent gets to respond.
    board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, /*forced=*/true);
    Card locked = spells_locked ? board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100))
                                : board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
    Card attacked = board.Place(opponent, LOCATION_MZONE);
    board.ToBattlePhase().Resolve();
    board.Attack(attacker, attacked).By(opponent).Respond(locked).Resolve();
    EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
    // The 100 recovered is the only change: 8000 + 100, with no battle damage from the returned
    // monster.
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
  }
}

// ---- The monster that cannot be Special Summoned

TEST(AncientGear, TheNegatorCannotBeSpecialSummonedAndNegatesWhatItDestroysByBattle) {
  Board board;
  Card negator = board.Place(me, LOCATION_HAND, kNegator);
  EXPECT_FALSE(negator.IsCanBeSpecialSummoned(Effect(), me));
  // A second copy is placed straight on the field for the battle, because the one in the hand
  // cannot be Special Summoned.
  Card fighter = board.Place(me, LOCATION_MZONE, kNegator);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Attack(fighter, victim).Resolve();
  // The negation has to hold in the Graveyard, where the destroyed monster is looked at after the
  // battle.
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE) && victim.IsDisabled());
}

TEST(AncientGear, TheNegatorNegatesNothingWhenItFallsTooOrDoesNotMeetAMonster) {
  Board board;
  Card fighter = board.Place(me, LOCATION_MZONE, kNegator);
  // With 2100 on both sides the two monsters destroy each other, so the victim reaches the
  // Graveyard with its effects intact.
  Card equal = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2100});
  board.Attack(fighter, equal).Resolve();
  EXPECT_TRUE(equal.IsLocation(LOCATION_GRAVE) && !equal.IsDisabled());
}

// ---- The Link Monster

TEST(AncientGear, TheLinkTakesTwoMachineEarthMonstersAndThenSearches) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  Card wind = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE});
  Card earth = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card warrior = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_EARTH});
  // One material is short here: the first monster has the wrong Attribute and the third is not
  // given the Machine Race, which leaves a single valid one. Adding a Member makes the pair.
  EXPECT_FALSE(board.CanSpecialSummon(link));
  Card second = board.Place(me, LOCATION_MZONE, Member());
  Card wanted = board.Place(me, LOCATION_DECK, kLinkSearched);
  Card member = board.Place(me, LOCATION_DECK, Member());
  // A Spell of the archetype is missing from the offered list below, so for a card other than the
  // named one the setcode alone is not enough.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_ANCIENT_GEAR}});
  board.SpecialSummon(link)
      .Choose({earth, second})
      .Trigger(link)
      .Offering({wanted, member})
      .Choose(wanted)
      .Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE) && wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(wind.IsLocation(LOCATION_MZONE) && warrior.IsLocation(LOCATION_MZONE));
}

TEST(AncientGear, TheLinkSearchesOnlyWhenLinkSummoned) {
  Board board;
  Card link = board.Place(me, LOCATION_GRAVE, kLink);
  board.Place(me, LOCATION_DECK, Member());
  // The revive limit is waived so that a Link Monster never properly summoned can leave the
  // Graveyard. The searchable Member in the Deck stays there because this is no Link Summon.
  board.SummonByEffect(link, {.ignore_revive_limit = true}).Resolve();
  EXPECT_EQ(Count(me, LOCATION_HAND), 0);
}

TEST(AncientGear, TheLinkDestroysYourSpellOrTrapToZeroAnOpposingMonster) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 1500});
  Card zero = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  // Neither the monster already at 0 nor this face-down one may be offered as a target, which
  // leaves only the face-up monster with 2000.
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, kSet);
  board.Activate(link).Choose(spell).Offering({strong}).Choose(strong).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(strong.GetAttack(), 0);
  EXPECT_EQ(strong.GetDefense(), 0);
  EXPECT_FALSE(board.CanActivate(link));
  board.EndTurn().Resolve();
  // The drop to 0 lasts for the turn only, so the printed 2000 is back once the turn has ended.
  EXPECT_EQ(strong.GetAttack(), 2000);
  (void)zero;
}

TEST(AncientGear, TheLinkLeavesTheMonsterAloneWhenTheSpellOrTrapIsGone) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Activate(link)
      .Choose(spell)
      .Choose(strong)
      .Meanwhile([&] { Duel::SendtoHand(spell, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(strong.GetAttack(), 2000);
}

// ---- The Fusion Monster

TEST(AncientGear, TheFusionPiercesAndMustBeFusionSummoned) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 2000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(fusion, wall).Resolve();
  // The wall is in Defense Position, so this damage can only come from piercing: 2400 over a
  // defense of 2000, which puts the attacker at 4400.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2400);
  Card unsummoned = board.Place(me, LOCATION_EXTRA, kFusion);
  // Even with the revive limit waived the summon is refused, so the restriction is a condition of
  // its own and not just the usual rule for Extra Deck monsters.
  EXPECT_FALSE(unsummoned.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
}

// Two copies are destroyed in one turn and both trigger, so the effect has no limit per turn. The
// Level 7 Member in the Graveyard is a decoy that shares the archetype but not the name.
TEST(AncientGear, TheFusionBringsBackAGolemEachTimeItIsDestroyed) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card second = board.Place(me, LOCATION_MZONE, kFusion);
  Card golem = board.Place(me, LOCATION_GRAVE, kGolem);
  Card other = board.Place(me, LOCATION_GRAVE, kGolem);
  board.Place(me, LOCATION_GRAVE, Member(7));
  board.Destroy(opponent, fusion).Trigger(fusion).Choose(golem).Resolve();
  EXPECT_TRUE(golem.IsLocation(LOCATION_MZONE) && golem.IsControler(me));
  // Only one Golem is left in the Graveyard by now, so no choice is scripted for this trigger.
  board.Destroy(opponent, second).Trigger(second).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(AncientGear, TheFusionDestroyedByBattleBringsBackAGolemToo) {
  // The opponent has to be the turn player to declare the attack, and 5000 is enough to beat the
  // Fusion Monster.
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card golem = board.Place(me, LOCATION_GRAVE, kGolem);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  board.Attack(attacker, fusion).Trigger(fusion).Resolve();
  EXPECT_TRUE(golem.IsLocation(LOCATION_MZONE));
}

TEST(AncientGear, TheFusionDestroyedInTheDamageStepBringsBackAGolem) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card golem = board.Place(me, LOCATION_GRAVE, kGolem);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card trap = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // Gives a plain Trap an effect that may be activated in the Damage Step. It destroys its owner's
  // own Fusion Monster, since a target with 500 attack would never do so in battle.
  Activation(trap)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([fusion](const Call&) { Duel::Destroy(fusion, REASON_EFFECT); })
      .Register();
  board.Attack(fusion, target)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(fusion)
      .Resolve();
  EXPECT_TRUE(golem.IsLocation(LOCATION_MZONE));
}

// ---- The searcher

TEST(AncientGear, TheSearcherDiscardsToAddTheGolem) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card discard = board.Place(me, LOCATION_HAND);
  Card golem = board.Place(me, LOCATION_DECK, kGolem);
  board.Place(me, LOCATION_DECK, kCaller);  // a monster that mentions it
  board.Activate(searcher).Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE) && golem.IsLocation(LOCATION_HAND));
  // The Golem added before can pay the discard and a new one waits in the Deck, so cost and target
  // are both there and the refusal comes from the effect having been used.
  board.Place(me, LOCATION_DECK, kGolem);
  EXPECT_FALSE(board.CanActivate(searcher));
}

// Three cases cover the full summon, the summon under an effect that allows one monster at a time,
// and a return to the hand by the player's own effect, which triggers nothing.
TEST(AncientGear, TheSearcherSummonsUpToThreeWhenTheOpponentsEffectRemovesIt) {
  struct Case {
    Player by;
    bool spirit;
    int most;
  };
  for (auto [by, spirit, most] : {Case{opponent, false, 3}, {opponent, true, 1}, {me, false, 0}}) {
    Board board;
    Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
    // Three Golems and the partner give four candidates, one more than the limit, so the cap of
    // three is not just the size of the hand.
    Card g1 = board.Place(me, LOCATION_HAND, kGolem), g2 = board.Place(me, LOCATION_HAND, kGolem);
    board.Place(me, LOCATION_HAND, kGolem);
    Card partner = board.Place(me, LOCATION_HAND, kPartner);
    board.Place(me, LOCATION_HAND, Member(8));
    if (spirit) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Play play = board.SendToHand(by, searcher);
    if (most == 3) {
      play.Trigger(searcher).Choose({g1, partner, g2}).Resolve();
    } else if (most == 1) {
      play.Trigger(searcher).Choose(partner).Resolve();
    } else {
      play.Resolve();
    }
    // The searcher itself has left the field, so the count is exactly the number of monsters its
    // trigger summoned.
    EXPECT_EQ(Count(me, LOCATION_MZONE), most);
  }
}

TEST(AncientGear, TheSearcherDestroyedByBattleSummonsNothing) {
  Board board({.turn_player = opponent});
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Place(me, LOCATION_HAND, kGolem);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Battle is no card effect, so the trigger stays silent although the opponent caused the loss
  // and a Golem is waiting in the hand.
  board.Attack(attacker, searcher).Resolve();
  EXPECT_EQ(Count(me, LOCATION_MZONE), 0);
}

// ---- The sealer

TEST(AncientGear, TheSealerSearchesAnotherNameAndThenForbidsSettingForTheTurn) {
  Board board;
  Card sealer = board.Place(me, LOCATION_HAND, kSealer);
  // A second copy of the sealer in the Deck must not be found. The other card is then the sole
  // candidate and needs no scripted choice.
  board.Place(me, LOCATION_DECK, kSealer);
  Card wanted = board.Place(me, LOCATION_DECK, kRite);
  board.Summon(sealer).Trigger(sealer).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // These cards arrive after the effect resolved and are still covered, so the lock binds the
  // player and not the cards held at that moment.
  Card monster = board.Place(me, LOCATION_HAND);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanSet(monster) || board.CanSet(spell));
  EXPECT_FALSE(sealer.IsCanTurnSet());
  Card extra = board.Place(me, LOCATION_HAND);
  // A face-down Special Summon counts as Setting and is refused, while the same card may still be
  // summoned face-up.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra, {.position = POS_FACEDOWN_DEFENSE}));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, extra, {.position = POS_FACEUP_ATTACK}));
  Card more = board.Place(me, LOCATION_DECK, kRite);
  Card second = board.Place(me, LOCATION_HAND, kSealer);
  board.SummonByEffect(second).Resolve();  // the turn's search is used
  EXPECT_TRUE(more.IsLocation(LOCATION_DECK));
  // Two turn ends bring the turn back to the same player, who may then Set again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSet(monster));
}

TEST(AncientGear, TheSealerDeclinedLeavesSettingFree) {
  Board board;
  Card sealer = board.Place(me, LOCATION_HAND, kSealer);
  board.Place(me, LOCATION_DECK, kRite);
  // The lock belongs to the resolution of the search, so a declined trigger leaves no trace of it.
  board.Summon(sealer).Decline(sealer).Resolve();
  EXPECT_TRUE(board.CanSet(board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL})));
}

TEST(AncientGear, TheSealerLocksSettingEvenWhenNothingIsAdded) {
  Board board;
  Card sealer = board.Place(me, LOCATION_HAND, kSealer);
  Card wanted = board.Place(me, LOCATION_DECK, kRite);
  board.Summon(sealer)
      .Trigger(sealer)
      .Meanwhile([&] { Duel::SendtoGrave(wanted, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(board.CanSet(board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL})));
}

// ---- The guard against Traps

TEST(AncientGear, TheGuardNegatesAndDestroysTrapsThatTargetItOfEitherPlayer) {
  for (Player owner : {opponent, me}) {
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    // The Guard is the only face-up monster on either field, so the Trap has no other target to
    // take.
    Card trap = board.PlaceQuick(owner, TYPE_TRAP, action::DestroyTarget([](const Call&) {
                                   return Both(LOCATION_MZONE).Where(&Card::IsFaceup);
                                 }));
    board.Activate(trap).Resolve();
    EXPECT_TRUE(guard.IsLocation(LOCATION_MZONE));
    // A resolved Trap goes to the Graveyard anyway, so the location proves little. The destroy
    // reason shows that the Guard's effect put it there.
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));
  }
}

TEST(AncientGear, TheGuardDestroysASpellOrTrapAfterItAttacks) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card other = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // The attacker's own Spell checks that the destruction touches one card, the one chosen, and
  // leaves this side alone.
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Attack(guard, Duel::GetFieldGroup(opponent, LOCATION_MZONE).GetFirst())
      .Choose(spell)
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_SZONE));

  Board bare;
  Card lone = bare.Place(me, LOCATION_MZONE, kGuard);
  // The trigger is compulsory and starts even with no Spell or Trap to destroy. The direct attack
  // deals the Guard's full 1700.
  bare.Attack(lone).Forced(lone).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1700);
}

// Banished and returned, or returned to the hand, by the cost of its own trigger at the start of
// the Damage Step, the Guard is no longer the one that attacked, though the battle still names it:
// it destroys nothing at the end of that Damage Step, on the field or in the hand.
TEST(AncientGear, TheGuardThatLeftTheBattleDestroysNothingAfterTheAttack) {
  for (auto [cost, place] : {std::pair(Callback(BanishAndReturnItself), LOCATION_MZONE),
                             {Callback(Cost::SelfToHand), LOCATION_HAND}}) {
    SCOPED_TRACE(place == LOCATION_HAND ? "to the hand" : "banished and returned");
    Board board;
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    board.MovesItselfOn(guard, EVENT_BATTLE_START, cost, /*forced=*/true);
    // An opposing Spell has to be present, otherwise a trigger that wrongly went off would have
    // nothing to destroy and would pass unnoticed.
    Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
    board.Attack(guard, theirs).Resolve();
    ASSERT_TRUE(guard.IsLocation(place));
    EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && theirs.IsLocation(LOCATION_MZONE));
  }
}

// ---- The caller

TEST(AncientGear, TheCallerPaysWithAGolemToNormalSummonAMember) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card golem = board.Place(me, LOCATION_DECK, kGolem);
  Card member = board.Place(me, LOCATION_HAND, Member());
  // A monster outside the archetype shares the hand, and the play needs no choice because only the
  // Member qualifies.
  board.Place(me, LOCATION_HAND);
  board.Activate(caller).Resolve();
  EXPECT_TRUE(golem.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(member.IsLocation(LOCATION_MZONE) && member.IsSummonType(SUMMON_TYPE_NORMAL));
  EXPECT_FALSE(board.CanActivate(caller));
}

TEST(AncientGear, TheCallerNeedsAMemberThatCanBeSummonedWithoutTheGolemPaid) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_MZONE, kGolem);
  board.Place(me, LOCATION_HAND, Member(7));  // needs the caller and the Golem
  // The Level 7 Member needs two Tributes. If the Golem on the field pays the cost, only the
  // caller is left, one Tribute short.
  EXPECT_FALSE(board.CanActivate(caller));
  Card golem = board.Place(me, LOCATION_DECK, kGolem);
  EXPECT_TRUE(board.CanActivate(caller));
  // Paying with the Golem from the Deck keeps both monsters on the field for the Tributes. The
  // Graveyard then holds 1 paid card and 2 Tributes, 3 in all.
  board.Activate(caller).Choose(golem).ChooseAny(2).Resolve();
  EXPECT_EQ(Count(me, LOCATION_GRAVE), 3);

  Board hidden;
  Card other = hidden.Place(me, LOCATION_MZONE, kCaller);
  // A face-down Golem cannot pay. The Level 4 Member needs no Tribute, so the cost is the only
  // thing that stops the activation.
  hidden.Place(me, LOCATION_MZONE, kGolem, kSet);
  hidden.Place(me, LOCATION_HAND, Member());
  EXPECT_FALSE(hidden.CanActivate(other));
}

TEST(AncientGear, TheCallerBringsAnotherGolemWhenYouSummonOneOncePerTurn) {
  Board board;
  board.Place(me, LOCATION_MZONE, kCaller);
  Card caller = Duel::GetFieldGroup(me, LOCATION_MZONE).GetFirst();
  Card golem = board.Place(me, LOCATION_HAND, kGolem);
  Card more = board.Place(me, LOCATION_GRAVE, kGolem);
  Card last = board.Place(me, LOCATION_HAND, kGolem);
  board.SummonByEffect(golem).Trigger(caller).Choose(more).Resolve();
  EXPECT_TRUE(more.IsLocation(LOCATION_MZONE));
  board.SummonByEffect(last).Resolve();  // once per turn, Normal or Special
  // The caller and three Golems: the two summoned by the test's own plays and the one the trigger
  // brought.
  EXPECT_EQ(Count(me, LOCATION_MZONE), 4);

  Board theirs;
  theirs.Place(me, LOCATION_MZONE, kCaller);
  theirs.Place(me, LOCATION_HAND, kGolem);
  // The opponent summons the Golem here, so the caller stays alone although another Golem waits in
  // its owner's hand.
  theirs.SummonByEffect(theirs.Place(opponent, LOCATION_HAND, kGolem)).Resolve();
  EXPECT_EQ(Count(me, LOCATION_MZONE), 1);
}

TEST(AncientGear, TheCallerPlacesAContinuousTrapFromTheGraveyard) {
  Board board;
  Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
  // A Normal Trap of the archetype does not qualify, and neither does the Continuous Trap outside
  // it that is added later. Both conditions must hold on one card.
  Card normal = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP, .setcodes = {SET_ANCIENT_GEAR}});
  EXPECT_FALSE(board.CanActivate(caller));
  Card trap = board.Place(me, LOCATION_HAND,
                          {.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_ANCIENT_GEAR}});
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  board.Activate(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFaceup());
  EXPECT_TRUE(normal.IsLocation(LOCATION_HAND));
}

// ---- The rite

TEST(AncientGear, TheRiteBanishesTwiceTheLevelAndLetsTheMonsterSkipItsTributes) {
  Board board;
  Card rite = board.Place(me, LOCATION_SZONE, kRite);
  Card kept = board.Place(me, LOCATION_HAND, Member(5));
  Card big = board.Place(me, LOCATION_HAND, Member(5));
  board.Place(me, LOCATION_HAND, Member(4));
  Card six = board.Place(me, LOCATION_GRAVE, Member(6));
  Card four = board.Place(me, LOCATION_GRAVE, Member(4));
  board.Place(me, LOCATION_GRAVE, Member(3));
  board.Place(me, LOCATION_GRAVE, {.level = 5});
  // The revealed monster is Level 5, so the banished levels must total 10, met by 6 + 4. The Level
  // 5 monster outside the archetype is not usable.
  board.Activate(rite).Choose({big}).Choose({six, four}).Resolve();
  EXPECT_TRUE(six.IsLocation(LOCATION_REMOVED) && four.IsLocation(LOCATION_REMOVED));
  // You choose the monster that is revealed.
  EXPECT_TRUE(big.IsLocation(LOCATION_HAND) && board.WasShown(big, opponent));
  EXPECT_FALSE(board.WasShown(kept, opponent));
  // A Level 5 monster normally takes one Tribute, and this player controls no monster at all, so
  // the summon works only because the rite lifted that need.
  board.Summon(big).Resolve();
  EXPECT_TRUE(big.IsLocation(LOCATION_MZONE));
}

TEST(AncientGear, TheRiteNeedsAnExactSumOfGraveyardLevels) {
  Board board;
  Card rite = board.Place(me, LOCATION_SZONE, kRite);
  board.Place(me, LOCATION_HAND, Member(5));
  board.Place(me, LOCATION_GRAVE, Member(4));
  board.Place(me, LOCATION_GRAVE, Member(5));
  board.Place(me, LOCATION_MZONE,
              Member(1));  // the field counts only under the rule that allows it
  board.Place(me, LOCATION_GRAVE, {.level = 1});
  // Level 5 asks for 10, and the Members in the Graveyard give only 4 + 5 = 9. The missing 1
  // exists on the field and on a monster outside the archetype, and neither counts.
  EXPECT_FALSE(board.CanActivate(rite));
  board.Place(me, LOCATION_GRAVE, Member(1));
  EXPECT_TRUE(board.CanActivate(rite));

  Board low;
  Card other = low.Place(me, LOCATION_SZONE, kRite);
  low.Place(me, LOCATION_HAND, Member(4));
  // Twice Level 4 is 8, which this card matches exactly, so the refusal comes from the revealed
  // monster: Level 4 has no Tributes to skip.
  low.Place(me, LOCATION_GRAVE, Member(8));
  EXPECT_FALSE(low.CanActivate(other));
}

// What is searched, or summoned from the hand, at resolution is declared for no player, whoever
// uses the card: here its user is the opponent.
TEST(AncientGear, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  // Shared by the three searches below. It runs through Inspect, while the activated effect still
  // waits to resolve and its declaration can be read.
  auto search = [] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); };
  {
    SCOPED_TRACE("the searcher's Golem");
    // The user must be the turn player to activate this effect, so the opponent is given the turn.
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_MZONE, kSearcher);
    board.Place(opponent, LOCATION_HAND);
    board.Place(opponent, LOCATION_DECK, kGolem);
    board.Activate(searcher).Inspect(search).Resolve();
  }
  {
    SCOPED_TRACE("the searcher's summons from the hand");
    Board board;
    Card searcher = board.Place(opponent, LOCATION_MZONE, kSearcher);
    board.Place(opponent, LOCATION_HAND, kGolem);
    // The searcher triggers only when the other side's effect removes it. Its user is the
    // opponent, so the first player has to send it back.
    board.SendToHand(me, searcher)
        .Trigger(searcher)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Link's search");
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_EXTRA, kLink);
    Group materials = board.Place(opponent, LOCATION_MZONE, Member()) +
                      board.Place(opponent, LOCATION_MZONE, Member());
    board.Place(opponent, LOCATION_DECK, kLinkSearched);
    board.SpecialSummon(link).Choose(materials).Trigger(link).Inspect(search).Resolve();
  }
  {
    SCOPED_TRACE("the sealer's search");
    Board board({.turn_player = opponent});
    Card sealer = board.Place(opponent, LOCATION_HAND, kSealer);
    board.Place(opponent, LOCATION_DECK, kRite);
    board.Summon(sealer).Trigger(sealer).Inspect(search).Resolve();
  }
}

}  // namespace
