/*
 * Plays out short duels on a Board and checks the effects of a handful of cards, named by
 * passcode, from where cards end up, their stats and what may still be activated. A test places
 * cards, starts an action such as Activate, SummonByEffect or EndTurn, and chains the expected
 * answers onto it in the order the game asks for them. Meanwhile changes the board between an
 * activation and its resolution, and Resolve closes the chain, so expectations about results come
 * after it. Boards are not shared: a test, or a pass of its loop, builds its own.
 */
#include "board.h"

namespace {

constexpr Passcode kTriple = 12632096, kTaker = 18963306, kScout = 21999001;
constexpr Passcode kGuardian = 28346136, kTuner = 29092121;

// Only the set code makes this a Cipher; it has no passcode of its own. The level is a parameter
// because some tests turn on it, such as the change to Level 8.
Plain Cipher(int level = 4) {
  return {
      .type = TYPE_EFFECT, .setcodes = {SET_CIPHER}, .attribute = ATTRIBUTE_LIGHT, .level = level};
}

// The ATK of 1500 is what the control tests expect to see again once a taken monster goes back, so
// changing it here means changing those checks.
const Plain kEffectMonster = {.type = TYPE_EFFECT, .attack = 1500};

// A monster of the opponent's whose ignition effect deals 100 damage to me.
Card Burner(Board& board) {
  Card monster = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  // The effect gives a taken monster something to lose: without it, CanActivate would be false
  // whether or not the monster was negated.
  Ignition(monster, LOCATION_MZONE).Does(action::DamageOpponent(100)).Register();
  return monster;
}

// ---- The Xyz Monsters that take control

TEST(Cipher, TheTripleTakesAsManyMonstersAsItDetachesUntilTheEndPhase) {
  Board board;
  Card triple = board.Place(me, LOCATION_MZONE, kTriple);
  board.Attach(triple, Cipher());  // kept, so that the effect could be used again
  Card first = board.Attach(triple);
  Card second = board.Attach(triple);
  // Two materials will be detached, so two monsters are chosen out of three face-up ones. The
  // face-down one and the one left over give the effect more on the field than it may take.
  Card a = Burner(board), b = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  board.Place(opponent, LOCATION_MZONE, kEffectMonster, {.position = POS_FACEDOWN_DEFENSE});
  Card left = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  board.Activate(triple).Choose({first, second}).Choose({a, b}).Resolve();
  EXPECT_TRUE(left.IsControler(opponent));
  // Three materials were attached and two detached: 3 - 2 = 1, the Cipher.
  EXPECT_EQ(triple.GetOverlayCount(), 1);
  for (Card taken : {a, b}) {
    EXPECT_TRUE(taken.IsControler(me));
    // A taken monster gets the ATK and the name of the monster that took it, and loses its own
    // effects.
    EXPECT_EQ(taken.GetAttack(), 4500);
    EXPECT_TRUE(taken.IsCode(kTriple));
    EXPECT_TRUE(taken.IsDisabled());
  }
  // The Cipher is still attached and an opposing face-up monster remains, so material and target
  // are both there and the refusal comes from the effect having been used this turn.
  EXPECT_FALSE(board.CanActivate(triple));
  // Ending the turn passes through the End Phase, where control, ATK, name and negation must all
  // be undone together.
  board.EndTurn().Resolve();
  EXPECT_TRUE(a.IsControler(opponent) && b.IsControler(opponent));
  EXPECT_EQ(a.GetAttack(), 1500);
  EXPECT_FALSE(a.IsCode(kTriple) || a.IsDisabled());
}

TEST(Cipher, TheTripleNeedsACipherMaterial) {
  Board board;
  Card triple = board.Place(me, LOCATION_MZONE, kTriple);
  // Both materials in this test are Level 9, so level cannot be what turns the answer from false
  // to true.
  board.Attach(triple, {.level = 9});
  board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  EXPECT_FALSE(board.CanActivate(triple));
  board.Attach(triple, Cipher(9));
  EXPECT_TRUE(board.CanActivate(triple));
}

TEST(Cipher, TheTripleTakesNothingWhenFewerAreLeftButStillLocksDirectAttacks) {
  Board board;
  Card triple = board.Place(me, LOCATION_MZONE, kTriple);
  Card first = board.Attach(triple, Cipher());
  Card second = board.Attach(triple);
  Card a = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  Card b = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  Card mine = board.Place(me, LOCATION_MZONE, {});
  // Two are detached and two targeted, but one target is face-down by resolution. With only one of
  // the two still eligible, the effect takes neither instead of settling for one.
  board.Activate(triple)
      .Choose({first, second})
      .Meanwhile([b] { Duel::ChangePosition(b, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(a.IsControler(opponent) && b.IsControler(opponent));
  EXPECT_EQ(triple.GetOverlayCount(), 0);
  // The opponent's field has to be empty first: with no monster to attack, CanAttack can only be
  // about a direct attack.
  Duel::SendtoGrave(Group().AddCard(a).AddCard(b), REASON_RULE);
  EXPECT_FALSE(board.CanAttack(mine)) << "no direct attack for the others";
  EXPECT_TRUE(board.CanAttack(triple));
}

TEST(Cipher, TheTakerNegatesTheMonsterOnlyWhileItHoldsIt) {
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  Card material = board.Attach(taker);
  // One material is detached and this one stays. With the second opposing monster below as a
  // possible target, the later refusal is down to the once per turn limit alone.
  board.Attach(taker);
  Card theirs = Burner(board);
  board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  board.Activate(taker).Choose({material}).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsControler(me));
  EXPECT_EQ(theirs.GetAttack(), 3000);
  EXPECT_TRUE(theirs.IsCode(kTaker));
  EXPECT_TRUE(theirs.IsDisabled());
  EXPECT_FALSE(board.CanActivate(theirs)) << "its effect is negated";
  EXPECT_FALSE(board.CanActivate(taker)) << "once per turn";
  // Control is handed back in the middle of the turn, which shows that the changes end when the
  // monster leaves its taker and do not wait for the End Phase.
  board.Do(opponent, [theirs](const Call&) { Duel::GetControl(theirs, opponent); }).Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
  EXPECT_EQ(theirs.GetAttack(), 1500);
  EXPECT_FALSE(theirs.IsCode(kTaker) || theirs.IsDisabled());
}

// A target turned face-down before it resolves is not taken, and keeps its ATK and name.
TEST(Cipher, TheTakerTakesNoMonsterTurnedFaceDown) {
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  board.Attach(taker);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  board.Activate(taker)
      .Choose({theirs})
      .Meanwhile([theirs] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
  // The monster is turned face-up again before the check, so that a new name or a negation left
  // waiting on it would show.
  board.ChangePosition(opponent, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(theirs.IsCode(kTaker) || theirs.IsDisabled());
}

TEST(Cipher, TheTakerStillLocksDirectAttacksWhenItsTargetIsGone) {
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  board.Attach(taker);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  // A second attacker is needed to see the lock. The target leaves for the Graveyard before
  // resolution, so the opponent has no monsters and the attack being asked about is a direct one.
  Card mine = board.Place(me, LOCATION_MZONE, {});
  board.Activate(taker)
      .Choose({theirs})
      .Meanwhile([theirs] { Duel::SendtoGrave(theirs, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(board.CanAttack(mine));
  EXPECT_TRUE(board.CanAttack(taker));
}

TEST(Cipher, TheTakerCannotTargetAFaceDownMonster) {
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  board.Attach(taker);
  board.Place(opponent, LOCATION_MZONE, kEffectMonster, {.position = POS_FACEDOWN_DEFENSE});
  // My own face-up monster is there to show that it does not count as a target either.
  board.Place(me, LOCATION_MZONE, kEffectMonster);
  EXPECT_FALSE(board.CanActivate(taker));
}

// ---- The monsters that feed them

TEST(Cipher, TheScoutComesFromTheHandOnlyToAnEmptyFieldFacingAnExtraDeckMonster) {
  struct Case {
    bool mine_empty;
    bool from_extra;
    bool summonable;
  };
  // The first row meets both conditions and the other two each break one: a monster on my field,
  // then an opposing monster that is not from the Extra Deck.
  for (auto [mine_empty, from_extra, summonable] :
       {Case{true, true, true}, {false, true, false}, {true, false, false}}) {
    Board board;
    Card scout = board.Place(me, LOCATION_HAND, kScout);
    if (!mine_empty) board.Place(me, LOCATION_MZONE, {});
    if (from_extra) {
      // The monster is put straight into the Monster Zone, so its Fusion type is what marks it as
      // one from the Extra Deck.
      board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION, .level = 6});
    } else {
      board.Place(opponent, LOCATION_MZONE, {});
    }
    EXPECT_EQ(board.CanSpecialSummon(scout), summonable);
  }
}

TEST(Cipher, TheScoutDiscardsToCallACipherThenLocksOtherSummons) {
  Board board;
  Card scout = board.Place(me, LOCATION_MZONE, kScout);
  Card discard = board.Place(me, LOCATION_HAND, {});
  // A spare card in hand and a second Cipher in the Deck outlast the first use, so cost and target
  // are still available when CanActivate is asked again.
  board.Place(me, LOCATION_HAND, {});
  Card wanted = board.Place(me, LOCATION_DECK, Cipher());
  board.Place(me, LOCATION_DECK, Cipher());
  board.Fill(opponent, LOCATION_MZONE, 5);  // only my own field must have room
  board.Activate(scout).Choose({discard}).Choose({wanted}).Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(scout));
  Card plain = board.Place(me, LOCATION_HAND, {});
  // The lock is tested by trying a summon: a card without the set code stays in the hand, while
  // the Cipher tried after it reaches the field.
  board.SummonByEffect(plain).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));
  Card other = board.Place(me, LOCATION_HAND, Cipher());
  board.SummonByEffect(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(Cipher, TheScoutCannotDiscardTheOnlyCipherItCouldCall) {
  Board board;
  Card scout = board.Place(me, LOCATION_MZONE, kScout);
  // This card is both the only possible discard and the only Cipher to call, so paying the cost
  // would leave nothing to summon. One blank card in hand is enough to free it.
  board.Place(me, LOCATION_HAND, Cipher());
  EXPECT_FALSE(board.CanActivate(scout));
  board.Place(me, LOCATION_HAND, {});
  EXPECT_TRUE(board.CanActivate(scout));
}

TEST(Cipher, TheScoutsLockHoldsWhenNothingIsCalled) {
  Board board;
  Card scout = board.Place(me, LOCATION_MZONE, kScout);
  Card discard = board.Place(me, LOCATION_HAND, {});
  Card wanted = board.Place(me, LOCATION_DECK, Cipher());
  // The wanted Cipher leaves the Deck after the cost is paid, and the hand is empty too, so the
  // effect resolves without a summon. The lock must apply all the same.
  board.Activate(scout)
      .Choose({discard})
      .Meanwhile([wanted] { Duel::SendtoGrave(wanted, REASON_EFFECT); })
      .Resolve();
  Card plain = board.Place(me, LOCATION_HAND, {});
  board.SummonByEffect(plain).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));
}

TEST(Cipher, TheTunerJoinsACipherSummonedToItsControllersFieldOncePerTurn) {
  Board board;
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  // The second copy tells a limit by name from a limit per card: it has not been used itself, yet
  // must stay in the hand at the end.
  Card copy = board.Place(me, LOCATION_HAND, kTuner);
  Card theirs = board.Place(opponent, LOCATION_HAND, Cipher());
  board.SummonByEffect(theirs).Resolve();  // the opponent's: not offered
  EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND));
  Card plain = board.Place(me, LOCATION_HAND, {});
  // This is my own summon but not of a Cipher, so it fails the other half of the condition.
  board.Summon(plain).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND));
  Card cipher = board.Place(me, LOCATION_HAND, Cipher());
  board.SummonByEffect(cipher).Trigger(tuner).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  Card another = board.Place(me, LOCATION_HAND, Cipher());
  board.SummonByEffect(another).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_HAND)) << "once per turn by name";
}

TEST(Cipher, TheTunerAnswersASummonThatWasNotTheLastThingDone) {
  Board board;
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  Card cipher = board.Place(me, LOCATION_HAND, Cipher());
  // BreakEffect separates the summon from the step after it, so the summon is no longer the latest
  // event when triggers are gathered. The Tuner must be offered even so.
  board
      .Do(me,
          [cipher](const Call& call) {
            Duel::SpecialSummon(cipher, call.tp);
            Duel::BreakEffect();
            Duel::Draw(call.tp, 1, REASON_EFFECT);
          })
      .Trigger(tuner)
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
}

TEST(Cipher, TheTunerMayBeDeclined) {
  Board board;
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  Card cipher = board.Place(me, LOCATION_HAND, Cipher());
  // A Normal Summon is used here, so the offer is not tied to Special Summons, and refusing it
  // leaves the Tuner in the hand.
  board.Summon(cipher).Decline(tuner).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND));
}

// A Cipher summoned to my field was one summoned to my field, though an earlier link's cost has
// banished it since, to its owner's side for one of the opponent's.
TEST(Cipher, TheTunerAnswersACipherBanishedBeforeItsLink) {
  for (Player owner : {me, opponent}) {
    SCOPED_TRACE(owner == me ? "my own Cipher" : "a Cipher of the opponent's");
    Board board;
    Card tuner = board.Place(me, LOCATION_HAND, kTuner);
    Card cipher = board.Place(me, LOCATION_HAND, Cipher(), {.owner = owner});
    // The banishing trigger is forced, so it goes on the chain ahead of the optional Tuner, and
    // the Cipher is already gone when the Tuner's link is made.
    board.BanishesItselfOn(cipher, EVENT_SPSUMMON_SUCCESS, /*forced=*/true);
    board.SummonByEffect(cipher).Forced(cipher).Trigger(tuner).Resolve();
    // This is an ASSERT because the check after it proves nothing unless the Cipher really was
    // banished, and to its owner's side.
    ASSERT_TRUE(cipher.IsLocation(LOCATION_REMOVED) && cipher.IsControler(owner));
    EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  }
}

TEST(Cipher, TheTunerMakesTwoCiphersLevel8) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card other = board.Place(me, LOCATION_MZONE, Cipher(5));
  board.Place(me, LOCATION_MZONE, Cipher(8));
  board.Place(me, LOCATION_MZONE, {});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .setcodes = {SET_CIPHER}});
  // Only two of the five monsters may be offered: one is already Level 8, one is no Cipher, and
  // the Xyz Monster has no Level.
  board.Activate(tuner).Offering({tuner, other}).Choose({tuner, other}).Resolve();
  EXPECT_TRUE(tuner.IsLevel(8) && other.IsLevel(8));
  EXPECT_FALSE(board.CanActivate(tuner));
  board.EndTurn().Resolve();
  // The change lasts for the turn: the other monster goes from 5 to 8 and back to 5.
  EXPECT_TRUE(other.IsLevel(5));
}

TEST(Cipher, TheTunerNeedsTwoTargets) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  // The Tuner is the only valid target, one short of two: this Cipher is Level 8 already, and the
  // Level 4 one is on the opponent's field.
  board.Place(me, LOCATION_MZONE, Cipher(8));
  board.Place(opponent, LOCATION_MZONE, Cipher(4));
  EXPECT_FALSE(board.CanActivate(tuner));
}

TEST(Cipher, TheTunerSearchesWhenDestroyedByBattleOrEffect) {
  enum class How { kBattle, kEffect, kSent };
  for (How how : {How::kBattle, How::kEffect, How::kSent}) {
    Board board;
    Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
    Card wanted = board.Place(me, LOCATION_DECK, Cipher());
    // A Spell with the set code sits beside the wanted monster, so the set code alone does not
    // decide what the search may add.
    board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_CIPHER}});
    if (how == How::kBattle) {
      // An ATK of 3000 makes the attacking Tuner lose the battle and be destroyed.
      Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
      board.Attack(tuner, theirs).Trigger(tuner).Resolve();  // in the Damage Step
    } else if (how == How::kEffect) {
      board.Destroy(opponent, tuner).Trigger(tuner).Resolve();
    } else {
      // The contrast case: the Tuner reaches the Graveyard without being destroyed, so no trigger
      // is expected.
      board.SendToGrave(opponent, tuner).Resolve();
    }
    EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), how != How::kSent);
    // The Tuner is banished exactly when the search happens; in the third case it stays where it
    // was sent.
    EXPECT_EQ(tuner.IsLocation(LOCATION_REMOVED), how != How::kSent);
  }
}

// ---- The Rank 10 guardian

TEST(Cipher, TheGuardianShieldsLightMonstersThroughTheOpponentsNextTurn) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  // Exactly two materials are attached and the effect uses both, so nothing has to be chosen and
  // the count drops to 0.
  board.Attach(guardian);
  board.Attach(guardian);
  Card light = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  Card dark = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Activate(guardian).Resolve();
  EXPECT_EQ(guardian.GetOverlayCount(), 0);
  board.EndTurn().Resolve();
  Card watcher = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(watcher)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .Register();
  // Offering states the full list of legal targets. The effect could aim at my three monsters, but
  // the shield on the two LIGHT ones leaves only the DARK one.
  board.Activate(watcher).Offering({dark}).Resolve();
  EXPECT_TRUE(light.IsOnField() && guardian.IsOnField());
  board.EndTurn().Resolve();
  bool targetable = false;
  // The question needs an effect to ask about, so it is put from inside one of the opponent's. The
  // lambda writes to a local by reference, which holds because Resolve runs before the check.
  board.Do(opponent, [&](const Call& call) { targetable = light.IsCanBeEffectTarget(call.e); })
      .Resolve();
  EXPECT_TRUE(targetable) << "the shield is over";
}

TEST(Cipher, TheGuardianIsNotOfferedWithEveryLightMonsterShielded) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  // Four are attached and two detached, so two remain and the refusal cannot come from a lack of
  // material.
  for (int i = 0; i < 4; ++i) board.Attach(guardian);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  Group materials = guardian.GetOverlayGroup();
  board.Activate(guardian).Choose({materials[0], materials[1]}).Resolve();
  EXPECT_FALSE(board.CanActivate(guardian));
}

TEST(Cipher, TheGuardiansOwnXyzSummonIsOncePerTurnForThePlayer) {
  Board board;
  Group guardians = Group()
                        .AddCard(board.Place(me, LOCATION_EXTRA, kGuardian))
                        .AddCard(board.Place(me, LOCATION_EXTRA, kGuardian));
  Card base = board.Place(me, LOCATION_MZONE, kTaker);
  // This second Taker stays on the field as a base for the second guardian, so the later refusal
  // is due to the limit per player and not to a missing material.
  Card other = board.Place(me, LOCATION_MZONE, kTaker);
  EXPECT_TRUE(board.CanSpecialSummon(guardians[0], 0));
  board.SpecialSummon(guardians[0], 0).Choose({base}).Resolve();
  EXPECT_TRUE(guardians[0].IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanSpecialSummon(guardians[1], 0));
  (void)other;
}

// Its own Xyz Summon asks whether the monster is a Cipher Dragon as material of that summon, so a
// rule that makes it one only for Xyz Summons lets it serve, and one only for Fusions does not.
TEST(Cipher, TheGuardiansOwnXyzSummonAsksForACipherDragonAsMaterial) {
  using Rule = bool (*)(Card, SummonType, Player);
  const std::pair<Rule, bool> rows[] = {
      {nullptr, false},
      {[](Card, SummonType type, Player) { return (type & MATERIAL_XYZ) != 0; }, true},
      {[](Card, SummonType type, Player) { return (type & MATERIAL_FUSION) != 0; }, false},
  };
  for (auto [rule, offered] : rows) {
    Board board;
    Card guardian = board.Place(me, LOCATION_EXTRA, kGuardian);
    Card base = board.Place(me, LOCATION_MZONE, kEffectMonster);
    // The first row has no rule, so nothing is registered and the base is an ordinary monster,
    // which must not be accepted.
    if (rule) {
      SingleEffect(base, EFFECT_ADD_SETCODE)
          .SetValue(SET_CIPHER_DRAGON)
          .SetOperation(rule)
          .Register();
    }
    // Outside any summon the rule is not met, so a plain set code question is answered no in all
    // rows, even where the Xyz Summon is offered.
    EXPECT_FALSE(base.IsSetCard(SET_CIPHER_DRAGON));
    EXPECT_EQ(board.CanSpecialSummon(guardian, 0), offered);
  }
}

TEST(Cipher, TheGuardianRanksADragonXyzUpOnItselfInTheStandbyPhase) {
  // The opponent has the first turn, so that a single EndTurn leads into my Standby Phase.
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  // Of the three monsters in the Graveyard only this one fits: the next is a Dragon of Rank 10,
  // not below the guardian's own, and the last is a Warrior. The level field carries the Rank for
  // an Xyz Monster.
  Card dragon = board.Place(me, LOCATION_GRAVE,
                            {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON, .level = 9});
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON, .level = 10});
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_WARRIOR, .level = 4});
  // Yes accepts the second half of the effect, the summon after the return to the Extra Deck. The
  // guardian then becomes material under the dragon.
  board.EndTurn().Trigger(guardian).Yes().Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dragon.IsSummonType(SUMMON_TYPE_XYZ));
  EXPECT_TRUE(guardian.IsLocation(LOCATION_OVERLAY));
}

TEST(Cipher, TheGuardianMayLeaveTheReturnedDragonInTheExtraDeck) {
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card dragon = board.Place(me, LOCATION_GRAVE,
                            {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON, .level = 4});
  // No turns down only the summon. The return has already happened by then, so the dragon stays in
  // the Extra Deck and the guardian on the field.
  board.EndTurn().Trigger(guardian).No().Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(guardian.IsLocation(LOCATION_MZONE));
}

// Its pick from the Graveyard is not kept off a card that a seal on the Graveyard covers.
TEST(Cipher, TheGuardianReturnsADragonThatASealOnTheGraveyardCovers) {
  Board board({.turn_player = opponent});
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card dragon = board.Place(me, LOCATION_GRAVE,
                            {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON, .level = 4});
  board.Affect(dragon, EFFECT_NECRO_VALLEY);
  board.EndTurn().Trigger(guardian).No().Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_EXTRA));
}

TEST(Cipher, TheGuardiansStandbyEffectIsOnlyInItsControllersTurn) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card dragon = board.Place(me, LOCATION_GRAVE,
                            {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON, .level = 4});
  // The duel starts in my turn, so EndTurn leads into the opponent's Standby Phase, where a
  // guardian of mine must stay silent.
  board.EndTurn().NeverOffering(guardian).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
}

// The Scout's call is declared for no player: here the Scout is the opponent's.
TEST(Cipher, TheScoutsCallIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card scout = board.Place(opponent, LOCATION_MZONE, kScout);
  Card discard = board.Place(opponent, LOCATION_HAND, {});
  board.Place(opponent, LOCATION_DECK, Cipher());
  board.Activate(scout)
      .Choose({discard})
      .Inspect([] {
        // Both places are declared together, although the only Cipher available is in the Deck.
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_DECK);
      })
      .Resolve();
}

// Its search from the Graveyard declares 1 card from the Deck, for no player.
TEST(Cipher, TheTunersSearchIsDeclaredFromTheDeck) {
  Board board;
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  board.Place(me, LOCATION_DECK, Cipher());
  board.Destroy(opponent, tuner)
      .Trigger(tuner)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace

// What the guardian returns and then summons is declared for no player, whoever uses it: here its
// user is the opponent.
TEST(Cipher, TheGuardiansRankUpIsDeclaredForNoPlayer) {
  Board board;
  Card guardian = board.Place(opponent, LOCATION_MZONE, kGuardian);
  board.Place(opponent, LOCATION_GRAVE,
              {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON, .level = 4});
  // The first turn is mine, so ending it brings the Standby Phase of the guardian's controller.
  board.EndTurn()
      .Trigger(guardian)
      .Inspect([] {
        ExpectDeclaredFrom(0, CATEGORY_TOEXTRA, 1, PLAYER_0, LOCATION_GRAVE);
        // The summon is only possibly declared because its player may still refuse it, as happens
        // here; the return to the Extra Deck is declared outright.
        ExpectPossiblyDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA);
      })
      .No()
      .Resolve();
}
