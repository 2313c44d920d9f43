/*
 * Plays short duel scenarios on a Board in Goat mode and checks how seven cards change attack,
 * damage, position and location. A test places cards, queues an action such as Activate, Attack or
 * EndTurn, and adds the choices or interruptions it needs. Resolve then plays the action out
 * before the Card handles are read again. Because those handles follow a card between zones, the
 * same variable serves before and after a move. Turn limits matter throughout: two EndTurn calls
 * bring play back to the player called me.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kLocker = 504700102, kMirror = 504700106, kRejecter = 504700182,
                   kBorrower = 504700080, kSpellEater = 504700078, kWeakener = 504700159,
                   kRainbow = 504700181;

// Both absorbing cards run through the same rows, since they must take over ATK and DEF in the
// same way. The absorber's own values are replaced, not added to: a 1800/1200 monster makes it
// exactly 1800/1200, even if it was face-down when taken.
TEST(GoatAbsorbers, TheAbsorbedMonsterLendsItsPrintedStatistics) {
  struct Case {
    Plain taken;
    Position position;
    int attack, defense;
  };
  // In the last row an ATK of -1 must count as 0, while the DEF of 700 beside it is still taken as
  // it stands.
  const Case cases[] = {
      {{.attack = 1800, .defense = 1200}, POS_FACEUP_ATTACK, 1800, 1200},
      {{.attack = 1800, .defense = 1200}, POS_FACEDOWN_DEFENSE, 1800, 1200},
      {{.attack = -1, .defense = 700}, POS_FACEUP_ATTACK, 0, 700},
  };
  for (Passcode code : {kLocker, kMirror}) {
    for (const Case& row : cases) {
      // Both passcodes reach the same assertions, so the trace tells which card failed.
      SCOPED_TRACE(code);
      Board board(kGoat);
      Card absorber = board.Place(me, LOCATION_MZONE, code);
      Card taken = board.Place(opponent, LOCATION_MZONE, row.taken, {.position = row.position});
      board.Activate(absorber).Choose(taken).Resolve();
      // The link runs from the absorbed monster to the absorber: the taken card becomes the equip,
      // and the absorber is its target.
      EXPECT_EQ(taken.GetEquipTarget(), absorber);
      EXPECT_EQ(absorber.GetAttack(), row.attack);
      EXPECT_EQ(absorber.GetDefense(), row.defense);
    }
  }
}

// The trap is placed with no ATK or DEF of its own. The 1500 and 900 it lends come from the
// monster attributes given to it while it is being summoned.
TEST(GoatAbsorbers, ATrapThatBecameAMonsterLendsItsPrintedStatistics) {
  Board board(kGoat);
  Card absorber = board.Place(me, LOCATION_MZONE, kMirror);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  board
      .Do(opponent,
          [trap](const Call&) {
            // The attributes must be added before the summon step, because only a monster can be
            // summoned. They are then completed between the step and SpecialSummonComplete, which
            // closes the summon.
            trap.AddMonsterAttribute(TYPE_NORMAL | TYPE_TRAP,
                                     {.attack = 1500, .defense = 900, .level = 4});
            Duel::SpecialSummonStep(trap, opponent, {.ignore_conditions = true});
            trap.AddMonsterAttributeComplete();
            Duel::SpecialSummonComplete();
          })
      .Resolve();
  // This stops the test if the summon failed, since the absorber would then have no monster to
  // choose.
  ASSERT_TRUE(trap.IsLocation(LOCATION_MZONE));
  board.Activate(absorber).Choose(trap).Resolve();
  EXPECT_EQ(absorber.GetAttack(), 1500);
  EXPECT_EQ(absorber.GetDefense(), 900);
}

TEST(GoatAbsorbers, OneAbsorbedMonsterAtATimeAndOncePerTurn) {
  Board board(kGoat);
  Card absorber = board.Place(me, LOCATION_MZONE, kLocker);
  // A second copy shows whether the turn limit belongs to the single card or to all cards of that
  // passcode.
  Card other = board.Place(me, LOCATION_MZONE, kLocker);
  EXPECT_FALSE(board.CanActivate(absorber)) << "only the opponent's monsters";
  Card first = board.Place(opponent, LOCATION_MZONE);
  // This monster stays on the field for the whole test, so a later refusal to activate can't be
  // blamed on a missing target.
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(absorber).Choose(first).Resolve();
  EXPECT_FALSE(board.CanActivate(absorber));
  EXPECT_TRUE(board.CanActivate(other)) << "the count binds only the copy used";
  // Destroying the equipped monster frees the absorber and drops its ATK to 0. The turn's use
  // remains spent, so it still can't take the second monster.
  board.Destroy(me, first).Resolve();
  EXPECT_EQ(absorber.GetAttack(), 0);
  EXPECT_FALSE(board.CanActivate(absorber)) << "once per turn";
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // No Choose is needed, as one opposing monster is left. The group size of 1 confirms that the
  // first monster no longer counts.
  board.Activate(absorber).Resolve();
  EXPECT_EQ(absorber.GetEquipGroup().size(), 1u);
}

TEST(GoatAbsorbers, ATakenTargetIsNotAbsorbed) {
  Board board(kGoat);
  Card absorber = board.Place(me, LOCATION_MZONE, kMirror);
  Card target = board.Place(opponent, LOCATION_MZONE);
  // Meanwhile acts between activation and resolution. By the time the effect resolves, the target
  // is no longer the opponent's monster, so it must not be equipped.
  board.Activate(absorber).Meanwhile([target] { Duel::GetControl(target, me); }).Resolve();
  EXPECT_FALSE(target.GetEquipTarget());
  EXPECT_TRUE(board.CanActivate(absorber) == false);
}

// The first half sends the absorber into a battle it loses, 1000 against 2000, and the equipped
// monster goes to the Graveyard instead. The second half equips another monster and destroys the
// absorber outside battle, where that replacement must not apply.
TEST(GoatAbsorbers, TheAbsorbedMonsterFallsInItsPlaceInBattleOnly) {
  for (Passcode code : {kLocker, kMirror}) {
    Board board(kGoat);
    Card absorber = board.Place(me, LOCATION_MZONE, code);
    Card taken = board.Place(opponent, LOCATION_MZONE, {.attack = 1000, .defense = 1000});
    board.Activate(absorber).Choose(taken).Resolve();
    board.Attack(absorber, board.Place(opponent, LOCATION_MZONE, {.attack = 2000})).Resolve();
    EXPECT_TRUE(absorber.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(taken.IsLocation(LOCATION_GRAVE));
    // A fresh monster is needed because the first was used up in battle, and two turns must pass
    // before the absorber can activate again.
    Card second = board.Place(opponent, LOCATION_MZONE);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    board.Activate(absorber).Choose(second).Resolve();
    board.Destroy(opponent, absorber).Resolve();
    EXPECT_TRUE(absorber.IsLocation(LOCATION_GRAVE));
  }
}

// The lock holds although the locker has absorbed nothing. Both players' monsters are tested,
// face-up and face-down, and only the locker itself may attack.
TEST(GoatAbsorbers, TheLockerHoldsEveryOtherMonsterFromAttackingAndTurning) {
  Board board(kGoat);
  Card locker = board.Place(me, LOCATION_MZONE, kLocker);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card theirs_hidden =
      board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanAttack(mine));
  EXPECT_FALSE(board.CanReposition(hidden) || board.CanReposition(mine));
  EXPECT_TRUE(board.CanAttack(locker));
  // The opponent's monsters are checked on their own turn; otherwise they would be unable to act
  // whatever the locker did.
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanReposition(theirs) || board.CanReposition(theirs_hidden));
  EXPECT_FALSE(board.CanAttack(theirs));
}

TEST(GoatAbsorbers, TheMirrorSharesTheBattleDamageOfItsOwnBattles) {
  struct Case {
    bool absorbed, own_battle;
    int opponent_lp;
  };
  // Every row sends 0 ATK into 1000 DEF, so the attacking player falls from 8000 to 7000. The
  // opponent loses the same 1000 only when the mirror has absorbed a monster and is itself the
  // attacker.
  for (auto [absorbed, own_battle, opponent_lp] :
       {Case{true, true, 7000}, {false, true, 8000}, {true, false, 8000}}) {
    Board board(kGoat);
    Card mirror = board.Place(me, LOCATION_MZONE, kMirror);
    Card other = board.Place(me, LOCATION_MZONE, {.attack = 0});
    if (absorbed) {
      // A 0/0 monster keeps the mirror's ATK at 0, so the damage is the same with or without an
      // absorbed monster.
      Card taken = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
      board.Activate(mirror).Choose(taken).Resolve();
    }
    Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 1000},
                            {.position = POS_FACEUP_DEFENSE});
    board.Attack(own_battle ? mirror : other, wall).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 7000);
    EXPECT_EQ(Duel::GetLP(opponent), opponent_lp);
  }
}

TEST(GoatAbsorbers, TheMirrorIgnoresEffectDamage) {
  Board board(kGoat);
  Card mirror = board.Place(me, LOCATION_MZONE, kMirror);
  Card taken = board.Place(opponent, LOCATION_MZONE);
  // The mirror absorbs first, so its sharing is active when the 500 effect damage arrives and the
  // unchanged 8000 means something.
  board.Activate(mirror).Choose(taken).Resolve();
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(GoatAbsorbers, TheRejecterDestroysOnlyWhatIsEquippedToIt) {
  Board board(kGoat);
  Card rejecter = board.Place(me, LOCATION_MZONE, kRejecter);
  Card other = board.Place(me, LOCATION_MZONE);
  Card first =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEUP});
  Card second =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEUP});
  Card elsewhere =
      board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}, {.position = POS_FACEUP});
  // The three equips are attached as steps and finished by one EquipComplete, so the rejecter
  // faces two new equips at once and must destroy both. The one on the other monster must stay.
  board
      .Do(me,
          [=](const Call& call) {
            for (Card equip : {first, second, elsewhere}) step::LimitEquip(equip);
            Duel::Equip(call.tp, first, rejecter, {.step = true});
            Duel::Equip(call.tp, second, rejecter, {.step = true});
            Duel::Equip(call.tp, elsewhere, other, {.step = true});
            Duel::EquipComplete();
          })
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(elsewhere.GetEquipTarget(), other);
}

TEST(GoatAbsorbers, TheBorrowerGainsOnlyInDamageCalculationAndIsBanishedAfterBattle) {
  Board board(kGoat);
  Card borrower = board.Place(me, LOCATION_MZONE, kBorrower);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 2500},
                              {.position = POS_FACEUP_DEFENSE});
  // The defender's current ATK becomes 2500 while its base stays 1500. Borrowing the current value
  // would give 4300 in place of the expected 3300.
  board.Affect(defender, EFFECT_UPDATE_ATTACK, 1000);
  auto during = std::make_shared<int>(0);
  Card watcher = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                             {.position = POS_FACEUP});
  // The boost is gone once the battle ends, so a watcher has to read the borrower's ATK inside the
  // battle and keep it for the last check.
  Watcher(watcher, LOCATION_SZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetOperation([during, borrower](const Call&) { *during = borrower.GetAttack(); })
      .Register();
  board.Attack(borrower, defender).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE)) << "1800 + 1500 against 2500";
  EXPECT_EQ(borrower.GetAttack(), 1800);
  board.EndTurn().Resolve();
  EXPECT_TRUE(borrower.IsLocation(LOCATION_REMOVED) && borrower.IsFaceup());
  EXPECT_EQ(*during, 1800 + 1500) << "the defender's base ATK, during damage calculation";
}

TEST(GoatAbsorbers, TheBorrowerThatLeftBeforeTheEndPhaseIsNotBanished) {
  Board board(kGoat);
  Card borrower = board.Place(me, LOCATION_MZONE, kBorrower);
  board.Attack(borrower, board.Place(opponent, LOCATION_MZONE, {.attack = 0})).Resolve();
  // The borrower battled and is due to be banished, but returns to the hand while that effect is
  // waiting. It must then be left in the hand.
  board.EndTurn().Meanwhile([borrower] { Duel::SendtoHand(borrower, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(borrower.IsLocation(LOCATION_HAND));
}

// The borrower attacks the defender, which answers at the start of damage calculation: the
// borrower's ATK as that link has just resolved, in the same damage calculation.
int AttackOnceTheAnswerResolved(Board& board, Card borrower, Card defender) {
  // If no link ever resolves, -1 is returned, which can't be mistaken for a real reading of 1800.
  int attack = -1;
  DuelWatcher(board.Place(me, LOCATION_SZONE), EVENT_CHAIN_SOLVED)
      .SetOperation([&attack, borrower](const Call&) { attack = borrower.GetAttack(); })
      .RegisterFor(me);
  // By hands the response to the opponent, who owns the defender whose effect is activated.
  board.Attack(borrower, defender).By(opponent).Respond(defender).Resolve();
  return attack;
}

// Banished and returned by an earlier link's cost at the start of damage calculation, the
// borrower is a new card that battles nothing, though the battle's records still name it: it
// borrows no ATK.
TEST(GoatAbsorbers, TheBorrowerThatCameBackBorrowsNothing) {
  Board board(kGoat);
  Card borrower = board.Place(me, LOCATION_MZONE, kBorrower);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 2500},
                              {.position = POS_FACEUP_DEFENSE});
  // The first argument carries the effect used as the answer, and the second is the card that
  // leaves and returns.
  BanishesAndReturnsBeforeDamageCalculation(defender, borrower);
  int attack = AttackOnceTheAnswerResolved(board, borrower, defender);
  // The borrower must really be back on the field; then 1800, not 3300, shows that nothing was
  // borrowed.
  ASSERT_TRUE(borrower.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(attack, 1800);
}

// The monster it battled, banished and returned by an earlier link's cost at the start of damage
// calculation, is a new card that the borrower no longer battles, though the battle's records
// still name it: its ATK is not borrowed.
TEST(GoatAbsorbers, TheBorrowerBorrowsNothingFromAFoeThatCameBack) {
  Board board(kGoat);
  Card borrower = board.Place(me, LOCATION_MZONE, kBorrower);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 2500},
                              {.position = POS_FACEUP_DEFENSE});
  // Here the defender banishes and returns itself, so it fills both roles.
  BanishesAndReturnsBeforeDamageCalculation(defender, defender);
  int attack = AttackOnceTheAnswerResolved(board, borrower, defender);
  ASSERT_TRUE(defender.IsLocation(LOCATION_MZONE) && !defender.IsRelateToBattle());
  EXPECT_EQ(attack, 1800);
}

TEST(GoatAbsorbers, TheBorrowerStaysWithoutABattleAndCannotBeSpecialSummoned) {
  Board board(kGoat);
  Card borrower = board.Place(me, LOCATION_MZONE, kBorrower);
  board.EndTurn().Resolve();
  EXPECT_TRUE(borrower.IsLocation(LOCATION_MZONE));
  Card in_hand = board.Place(opponent, LOCATION_HAND, kBorrower);
  // The same card is asked twice: the ordinary check must refuse the summon, and ignoring
  // conditions must allow it. This shows that the card's own condition is what blocks it.
  EXPECT_FALSE(in_hand.IsCanBeSpecialSummoned(Effect::GlobalEffect(), opponent));
  EXPECT_TRUE(in_hand.IsCanBeSpecialSummoned(Effect::GlobalEffect(), opponent,
                                             {.ignore_conditions = true}));
}

TEST(GoatAbsorbers, TheSpellEaterGainsForEachSpellBanishedUntilTheNextTurnEnds) {
  Board board(kGoat);
  Card eater = board.Place(me, LOCATION_MZONE, kSpellEater);
  Card other = board.Place(me, LOCATION_MZONE, kSpellEater);
  EXPECT_FALSE(board.CanActivate(eater));
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(eater)) << "a Trap, and the opponent's Spell";
  // Three Spells are supplied and two are banished. The third keeps a legal choice available, so
  // the eater's refusal comes from its turn limit, and the other copy can still activate.
  Group spells = board.Fill(me, LOCATION_GRAVE, 3, {.type = TYPE_SPELL});
  board.Activate(eater).Choose({spells[0], spells[1]}).Resolve();
  EXPECT_TRUE(spells[0].IsLocation(LOCATION_REMOVED) && spells[1].IsLocation(LOCATION_REMOVED));
  // Each banished Spell is worth 300, so two raise 1600 to 2200. The gain lasts through the
  // opponent's turn and is gone after the second EndTurn.
  EXPECT_EQ(eater.GetAttack(), 1600 + 600);
  EXPECT_FALSE(board.CanActivate(eater));
  EXPECT_TRUE(board.CanActivate(other));
  board.EndTurn().Resolve();
  EXPECT_EQ(eater.GetAttack(), 2200);
  board.EndTurn().Resolve();
  EXPECT_EQ(eater.GetAttack(), 1600);
}

TEST(GoatAbsorbers, TheSpellEaterGainsNothingOnceFaceDown) {
  Board board(kGoat);
  Card eater = board.Place(me, LOCATION_MZONE, kSpellEater);
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Activate(eater)
      .Meanwhile([eater] { Duel::ChangePosition(eater, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  // The eater is turned face-up again before its ATK is read, proving that the gain was lost for
  // good and not merely hidden. The Spell is banished all the same.
  board.ChangePosition(me, eater, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(eater.GetAttack(), 1600);
}

TEST(GoatAbsorbers, TheWeakenerTakes800FromAnyFaceUpMonsterOnEachKindOfSummon) {
  {
    Board board(kGoat);
    Card weakener = board.Place(me, LOCATION_HAND, kWeakener);
    // The opponent's only monster is face-down and so not a legal target, leaving the weakener to
    // target itself: 1200 less 800 is 400.
    board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    board.Summon(weakener).Choose(weakener).Resolve();
    EXPECT_EQ(weakener.GetAttack(), 400) << "it may target itself";
  }
  {
    Board board(kGoat);
    Card weakener = board.Place(me, LOCATION_MZONE, kWeakener, {.position = POS_FACEDOWN_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    // Turning the weakener face-up counts as a summon for its effect, and the loss of 800 stays
    // after the weakener is destroyed.
    board.Reposition(weakener).Choose(theirs).Resolve();
    EXPECT_EQ(theirs.GetAttack(), 200);
    board.Destroy(me, weakener).Resolve();
    EXPECT_EQ(theirs.GetAttack(), 200) << "whatever becomes of the weakener";
  }
  {
    Board board(kGoat);
    Card weakener = board.Place(me, LOCATION_HAND, kWeakener);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    board.SummonByEffect(weakener).Choose(theirs).Resolve();
    EXPECT_EQ(theirs.GetAttack(), 200);
  }
}

TEST(GoatAbsorbers, TheWeakenerSparesATargetTurnedFaceDown) {
  Board board(kGoat);
  Card weakener = board.Place(me, LOCATION_HAND, kWeakener);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Summon(weakener)
      .Choose(theirs)
      .Meanwhile([theirs] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The target is turned back up to be read: 1000 and not 200 means that the loss was not applied
  // later either.
  board.ChangePosition(opponent, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1000);
}

TEST(GoatAbsorbers, TheRainbowHasTheFourAttributesUnlessChangedAway) {
  // The expected value joins LIGHT with the four lowest attribute bits, and the card must show all
  // of them in the hand, the Graveyard and the Monster Zone.
  constexpr Attribute kAll = ATTRIBUTE_LIGHT | static_cast<Attribute>(0xf);
  for (Location place : {LOCATION_HAND, LOCATION_GRAVE, LOCATION_MZONE}) {
    Board board(kGoat);
    Card rainbow = board.Place(me, place, kRainbow);
    EXPECT_EQ(rainbow.GetAttribute(), kAll);
  }
  struct Case {
    Attribute changed, result;
  };
  // A change to DARK replaces the whole set, while a change to LIGHT leaves the card with all its
  // attributes.
  for (auto [changed, result] : {Case{ATTRIBUTE_DARK, ATTRIBUTE_DARK}, {ATTRIBUTE_LIGHT, kAll}}) {
    Board board(kGoat);
    // A change that began before the card arrived.
    Card changer = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                               {.position = POS_FACEUP});
    FieldEffect(changer, LOCATION_SZONE, EFFECT_CHANGE_ATTRIBUTE)
        .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
        .SetValue(changed)
        .Register();
    Card rainbow = board.Place(me, LOCATION_HAND, kRainbow);
    // Conditions and the revive limit are waived so that the card can arrive straight from the
    // hand, after the change is already in force.
    board.SummonByEffect(rainbow, {.ignore_conditions = true, .ignore_revive_limit = true})
        .Resolve();
    EXPECT_EQ(rainbow.GetAttribute(), result);
  }
}

}  // namespace
