/*
 * Plays out small duels around cards that stay face-up in the Spell & Trap Zone, checking when
 * their effects are offered and what those effects leave behind. A test builds its own Board, puts
 * cards straight into zones, then chains an action such as Activate or Attack with the choices and
 * interruptions it should meet; nothing happens to the field until the chain reaches Resolve.
 * CanActivate probes conditions and use limits without playing anything. Meanwhile alters the
 * field between activation and resolution, which separates what is needed to start an effect from
 * what is needed to finish it. Life Points start at 8000, so an expected total shows the damage
 * directly.
 */
#include "board.h"

namespace {

constexpr Lying kFaceup = {.position = POS_FACEUP};
constexpr Attribute kAllButDivine = ATTRIBUTE_ALL & ~ATTRIBUTE_DIVINE;

// The loop covers when the effect is offered. The boards after it cover what it does to a Divine
// monster, that it does not need its card to stay, and how uses are counted.
TEST(LastingDisruption, AMonsterBecomesAMachineOfEveryAttributeButDivine) {
  struct Case {
    Race race;
    Attribute attribute;
    bool offered;
  };
  // Only a monster that the effect would leave unchanged is refused: the first row already is a
  // Machine with the six attributes. The other two rows each fall short in one respect, attribute
  // or race, and either is enough.
  for (const Case& test : {
           Case{RACE_MACHINE, kAllButDivine, false},
           Case{RACE_MACHINE, ATTRIBUTE_LIGHT, true},
           Case{RACE_WARRIOR, kAllButDivine, true},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 1259814, kFaceup);
    board.Place(opponent, LOCATION_MZONE, {.attribute = test.attribute, .race = test.race});
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 1259814, kFaceup);
  // Divine on purpose: the attributes are added to what the monster has. Its own Divine bit joined
  // with kAllButDivine gives ATTRIBUTE_ALL, whereas a replacement would give kAllButDivine.
  Card divine = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DIVINE});
  board.Activate(card).Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(divine.GetAttribute(), ATTRIBUTE_ALL);  // even once the card has left
  EXPECT_EQ(divine.GetRace(), RACE_MACHINE);
  Card again = board.Place(me, LOCATION_SZONE, 1259814, kFaceup);
  // Gives the second copy a monster that has not been changed yet, so it has a target whatever the
  // first activation did to the Divine one.
  board.Place(me, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(again));  // the count is each copy's own
  board.Activate(again).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(again));
}

// Being face-up matters at resolution as well as at activation: the target is turned over in
// between, and the effect then passes it by.
TEST(LastingDisruption, AFaceDownTargetIsLeftAsItIs) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 1259814, kFaceup);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.race = RACE_WARRIOR});
  board.Activate(card)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Flipped back before the race is read, so the check is about whether the effect was applied and
  // not about what a face-down card reports.
  Duel::ChangePosition(monster, POS_FACEUP_ATTACK);
  EXPECT_EQ(monster.GetRace(), RACE_WARRIOR);
}

// The banished monster carries both kinds, and the negation takes in both: a monster needs only
// one of them in common. The Synchro monster shares neither and serves as the control.
TEST(LastingDisruption, ABanishedFusionPendulumNegatesEveryFusionAndPendulumThisTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 17722185, kFaceup);
  Card banished =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION | TYPE_PENDULUM});
  Card fusion = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION});
  Card pendulum = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM});
  Card synchro = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO});
  board.Activate(card).Choose(banished).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(fusion.IsDisabled() && pendulum.IsDisabled());
  EXPECT_FALSE(synchro.IsDisabled());
  // Placed after the effect resolved and still negated, so the negation is a standing rule over
  // the field and not a list of monsters fixed at resolution.
  Card later = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION});
  EXPECT_TRUE(later.IsDisabled());
  // My Pendulum monster is still there to be banished, so it is the use already made that stands
  // in the way.
  EXPECT_FALSE(board.CanActivate(card));
  // The negation hangs on its card and ends when the card leaves, unlike the change of race and
  // attribute above, which outlasts its source.
  Duel::SendtoHand(card, REASON_EFFECT);
  EXPECT_FALSE(fusion.IsDisabled());
}

TEST(LastingDisruption, TheNegationNeedsAFaceUpMonsterOfThoseKindsAndTheCardToStay) {
  struct Case {
    CardType type;
    Position position;
    bool offered;
  };
  // One fitting row and two that each miss one thing: the Xyz monster is of a fitting kind but
  // face-down, the last is face-up but of no fitting kind.
  for (const Case& test : {
           Case{TYPE_EFFECT | TYPE_RITUAL, POS_FACEUP_ATTACK, true},
           Case{TYPE_EFFECT | TYPE_XYZ, POS_FACEDOWN_DEFENSE, false},
           Case{TYPE_EFFECT, POS_FACEUP_ATTACK, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 17722185, kFaceup);
    board.Place(me, LOCATION_MZONE, {.type = test.type}, {.position = test.position});
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
  // Gone, or turned face-down and flipped face-up again once it has resolved.
  for (bool leaves : {true, false}) {
    SCOPED_TRACE(leaves);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 17722185, kFaceup);
    // This Link monster is the one to banish. The opponent's below is the one watched for the
    // negation.
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_LINK});
    Card link = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_LINK});
    board.Activate(card)
        .Meanwhile([&] {
          if (leaves) {
            Duel::SendtoHand(card, REASON_EFFECT);
          } else {
            Duel::ChangePosition(card, POS_FACEDOWN);
          }
        })
        .Resolve();
    // Runs after Resolve, so the card was face-down at the moment that counted. Being face-up
    // again must not start the negation late.
    if (!leaves) Duel::ChangePosition(card, POS_FACEUP);
    EXPECT_FALSE(link.IsDisabled());
  }
}

// The only Earth monster is tributed without a Choose, and both graveyard cards are named in a
// single choice. The card itself goes back to the hand before resolution, and the banishing still
// happens.
TEST(LastingDisruption, AnEarthTributeBanishesUpToTwoOfTheOpponentsGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 1802450, kFaceup);
  Card earth = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_EARTH});
  Card a = board.Place(opponent, LOCATION_GRAVE), b = board.Place(opponent, LOCATION_GRAVE);
  // A control in my own Graveyard: it has to stay where it is, as the effect reaches only the
  // opponent's.
  Card mine = board.Place(me, LOCATION_GRAVE);
  board.Activate(card)
      .Choose({a, b})
      .Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(earth.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED) && b.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(LastingDisruption, TheTributeMustBeFaceUpEarthAndItIsOncePerTurn) {
  struct Case {
    Attribute attribute;
    Position position;
    bool offered;
  };
  // The opponent's Graveyard holds a card in each row, so the answer depends on the monster alone:
  // wrong attribute in the second, face-down in the third.
  for (const Case& test : {
           Case{ATTRIBUTE_EARTH, POS_FACEUP_ATTACK, true},
           Case{ATTRIBUTE_WIND, POS_FACEUP_ATTACK, false},
           Case{ATTRIBUTE_EARTH, POS_FACEDOWN_DEFENSE, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 1802450, kFaceup);
    board.Place(me, LOCATION_MZONE, {.attribute = test.attribute}, {.position = test.position});
    board.Place(opponent, LOCATION_GRAVE);
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 1802450, kFaceup);
  // With two Earth monsters the Tribute becomes a choice, hence the two ChooseAny calls below, and
  // one is left over that could pay for a second use.
  board.Fill(me, LOCATION_MZONE, 2, {.attribute = ATTRIBUTE_EARTH});
  board.Fill(opponent, LOCATION_GRAVE, 2);
  board.Place(me, LOCATION_GRAVE);
  board.Activate(card).ChooseAny().ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(card));
}

// There is no limit per turn, only the supply of Spells: two activations in a row take 8000 to
// 7000, 500 each.
TEST(LastingDisruption, EachDiscardedSpellBurnsFiveHundredInEitherTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 21237481, kFaceup);
  Card first = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  board.Activate(card).Choose(first).Resolve();
  // No Choose this time, since one Spell is left in the hand and the Trap does not qualify.
  board.Activate(card).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_FALSE(board.CanActivate(card));  // only the Trap is left
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // Here the card must still be there at resolution: it returns to the hand first, and the total
  // stays at 7000 instead of dropping to 6500.
  board.Activate(card).Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// The damage follows the controller of the card, not the turn player. Both boards are in the
// opponent's turn, yet the 500 falls on me when the card is theirs and on them when it is mine.
TEST(LastingDisruption, TheBurnInTheOpponentsTurnHitsTheOpponentOfItsController) {
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_SZONE, 21237481, kFaceup);
  board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Activate(card).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  Board mine({.turn_player = opponent});
  Card other = mine.Place(me, LOCATION_SZONE, 21237481, kFaceup);
  mine.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // Gives the opponent something to activate, so that my card gets its chance to respond in a turn
  // that is not mine.
  Card quick = mine.PlaceQuick(opponent);
  mine.Activate(quick).Respond(other).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

constexpr Passcode kPyre = 21420702, kFuel = 69537999;
constexpr Plain kPyro = {.race = RACE_PYRO};

// The three steps build up the cost: no fuel, a face-down copy that does not count, then a face-up
// one. The Pyre goes to the field and the fuel to the Graveyard.
TEST(LastingDisruption, ThePyreIsActivatedOnlyByBurningItsFuel) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kPyre);
  EXPECT_FALSE(board.CanActivate(card));
  board.Place(me, LOCATION_SZONE, kFuel, {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanActivate(card));
  Card fuel = board.Place(me, LOCATION_SZONE, kFuel, kFaceup);
  board.Activate(card).Resolve();
  EXPECT_TRUE(fuel.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(card.IsLocation(LOCATION_SZONE));
}

TEST(LastingDisruption, APyroFromTheHandDestroysAMonsterForFiveHundredAndStopsAttacks) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kPyre, kFaceup);
  Card pyro = board.Place(me, LOCATION_HAND, kPyro);
  board.Place(me, LOCATION_HAND, {.race = RACE_AQUA});
  Card target = board.Place(opponent, LOCATION_MZONE);
  Card attacker = board.Place(me, LOCATION_MZONE);
  // The target is picked on activation and the Pyro only on resolution, so the order of the two
  // Choose calls matters.
  board.Activate(card).Choose(target).Choose(pyro).Resolve();
  EXPECT_TRUE(pyro.IsLocation(LOCATION_GRAVE) && target.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  // The price of the effect falls on its own player: this monster is mine.
  EXPECT_FALSE(board.CanAttack(attacker));
}

// The target, the damage to the opponent and a card of its player's hand, used here by the
// opponent.
TEST(LastingDisruption, ThePyreDeclaresItsTargetDamageAndAHandCard) {
  // With the opponent as controller the roles swap, so a declaration with fixed players would be
  // caught: damage is announced for me, and the hand card for the opponent.
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_SZONE, kPyre, kFaceup);
  board.Place(opponent, LOCATION_HAND, kPyro);
  Card target = board.Place(me, LOCATION_MZONE);
  board.Activate(card)
      .Inspect([&] {
        ExpectDeclared(1, CATEGORY_DESTROY, target, PLAYER_0);
        std::optional<OperationInfo> damage = Duel::GetOperationInfo(1, CATEGORY_DAMAGE);
        // ASSERT leaves the lambda at once, so the reads below never touch an empty optional.
        ASSERT_TRUE(damage.has_value());
        EXPECT_EQ(damage->player, me);
        EXPECT_EQ(damage->param, 500);
        // Declared by player and zone, without a card, because which Pyro goes is not settled
        // until resolution.
        ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, opponent, LOCATION_HAND);
      })
      .Resolve();
}

TEST(LastingDisruption, ThePyreNeedsNoAttackYetAndAPyroAtResolution) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kPyre, kFaceup);
  board.Place(me, LOCATION_HAND, kPyro);
  Card attacker = board.Place(me, LOCATION_MZONE);
  board
      .Attack(attacker, board.Place(opponent, LOCATION_MZONE, {.defense = 0},
                                    {.position = POS_FACEUP_DEFENSE}))
      .Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(card));

  Board gone;
  Card pyre = gone.Place(me, LOCATION_SZONE, kPyre, kFaceup);
  Card pyro = gone.Place(me, LOCATION_HAND, kPyro);
  Card target = gone.Place(opponent, LOCATION_MZONE);
  // The only Pyro leaves the hand after activation. With nothing to send, the destruction and the
  // damage both fail to happen, though the activation itself was legal.
  gone.Activate(pyre).Meanwhile([&] { Duel::SendtoGrave(pyro, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // The monster is placed after resolution, so the lock binds the player and not just the monsters
  // that were there at the time.
  EXPECT_FALSE(gone.CanAttack(gone.Place(me, LOCATION_MZONE)));  // the lock stands
  Board nopyro;
  Card other = nopyro.Place(me, LOCATION_SZONE, kPyre, kFaceup);
  // A card in the hand is not enough to activate: it has to be a Pyro.
  nopyro.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
  nopyro.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(nopyro.CanActivate(other));
}

constexpr Passcode kFairyGuard = 28903523;

TEST(LastingDisruption, TheFairyGuardIsActivatedInTheDamageStep) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kFairyGuard);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // RespondWhen holds the card back until its condition is true, here the damage phase, so the
  // activation happens inside the battle and not at the attack declaration.
  board.Attack(attacker, defender)
      .RespondWhen([] { return Duel::IsPhase(PHASE_DAMAGE); }, card)
      .Resolve();
  EXPECT_TRUE(card.IsFaceup() && card.IsLocation(LOCATION_SZONE));
  // Its halving too: the defender falls to the attacker it would have destroyed.
  board.EndTurn().Resolve();
  // Two turn ends bring my turn round again, and with it a new attack for the same monster.
  board.EndTurn().Resolve();
  board.Place(me, LOCATION_MZONE, CARD_ANCIENT_FAIRY_DRAGON);
  // At 3000 it would beat the 2000 attacker. Halved to 1500 during the Damage Step, it loses, so
  // the result shows that the halving came in time for the battle.
  Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 3000});
  board.Attack(attacker, stronger).RespondWhen(Duel::IsDamageStep, card).Resolve();
  EXPECT_TRUE(stronger.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
}

TEST(LastingDisruption, TheFairyGuardsHalvingTargets) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kFairyGuard, kFaceup);
  board.Place(me, LOCATION_MZONE, CARD_ANCIENT_FAIRY_DRAGON);
  board.Place(opponent, LOCATION_MZONE);
  // The watcher responds to a targeting, and its response shows up as 100 Life Points. 8100 thus
  // proves that the halving chooses a target.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(card).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// Counts cards on my field that are the Dragon or name it: each one adds 500 DEF to my monsters
// and allows one use of the halving per turn.
TEST(LastingDisruption, EachFairyDragonLendsDefenseAndAUseOnceAChain) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kFairyGuard, kFaceup);
  Card mine = board.Place(me, LOCATION_MZONE, {.defense = 1000});
  EXPECT_EQ(mine.GetDefense(), 1000);
  Card facedown = board.Place(me, LOCATION_MZONE, CARD_ANCIENT_FAIRY_DRAGON,
                              {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_EQ(mine.GetDefense(), 1000);  // a face-down one does not count
  // Taken off the field so that the sum below rests on the two cards placed next: 1000 + 2 x 500 =
  // 2000.
  Duel::SendtoGrave(facedown, REASON_RULE);
  // Odd values show the rounding: half of 1001 is 500.5, and 501 is expected, so halves go up.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1001, .defense = 1001});
  // There is already a monster to target, but no Dragon yet, hence no use to spend.
  EXPECT_FALSE(board.CanActivate(card));
  board.Place(me, LOCATION_MZONE, CARD_ANCIENT_FAIRY_DRAGON);
  Card named = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  named.GetMetatable().listed_names = {CARD_ANCIENT_FAIRY_DRAGON};
  EXPECT_EQ(mine.GetDefense(), 2000);
  EXPECT_EQ(named.GetDefense(), 2000);
  // The opponent's monster keeps its 1001, so the bonus is for my side only.
  EXPECT_EQ(Duel::GetFieldGroup(opponent, LOCATION_MZONE, LOCATION_NONE).GetFirst().GetDefense(),
            1001);
  Card other = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Two uses in one turn, but on separate chains. Each takes a different monster and negates it as
  // well as halving it.
  board.Activate(card).Choose(theirs).Resolve();
  board.Activate(card).Choose(other).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 501);
  EXPECT_EQ(theirs.GetDefense(), 501);
  EXPECT_TRUE(theirs.IsDisabled() && other.IsDisabled());
  EXPECT_FALSE(board.CanActivate(card));  // two uses for two cards
}

// A monster card that names the Dragon counts where it stands face-up, equipped in the Spell & Trap
// Zone too; a Trap that names it and became a monster does not.
TEST(LastingDisruption, TheFairyGuardCountsMonsterCardsThatNameTheDragon) {
  for (bool equipped : {true, false}) {
    SCOPED_TRACE(equipped ? "an equipped monster card" : "a Trap monster");
    Board board;
    board.Place(me, LOCATION_SZONE, kFairyGuard, kFaceup);
    Card mine = board.Place(me, LOCATION_MZONE, {.defense = 1000});
    Card named;
    if (equipped) {
      named = board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_EFFECT}), mine);
    } else {
      named = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kFaceup);
      // The Trap is turned into a monster by a real effect. The attributes come first, because a
      // Trap as printed cannot be summoned as a monster, and SpecialSummonComplete closes what
      // SpecialSummonStep began.
      board
          .Do(me,
              [named](const Call& call) {
                named.AddMonsterAttribute(TYPE_NORMAL | TYPE_TRAP, {.level = 4});
                Duel::SpecialSummonStep(named, call.tp, {.ignore_conditions = true});
                named.AddMonsterAttributeComplete();
                Duel::SpecialSummonComplete();
              })
          .Resolve();
      // Had the summon failed, the Trap would still lie in its old zone and the expected 1000
      // could come out for the wrong reason.
      ASSERT_TRUE(named.IsLocation(LOCATION_MZONE));
    }
    named.GetMetatable().listed_names = {CARD_ANCIENT_FAIRY_DRAGON};
    // One counted card adds 500, so 1000 becomes 1500 for the equipped monster card. The Trap
    // monster adds nothing.
    EXPECT_EQ(mine.GetDefense(), equipped ? 1500 : 1000);
  }
}

}  // namespace

namespace {

constexpr Passcode kSpiritWard = 276357;
constexpr Plain kSpirit = {.type = TYPE_EFFECT | TYPE_SPIRIT};

// My field has no monsters, so the attack is direct and would take 8000 down to 6500. The second
// attacker has not attacked yet, and its refusal shows that the Battle Phase is over.
TEST(LastingDisruption, ABanishedSpiritNegatesTheOpponentsAttackAndEndsTheirBattlePhase) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_SZONE, kSpiritWard, {.position = POS_FACEUP});
  Card spirit = board.Place(me, LOCATION_GRAVE, kSpirit);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(attacker).Respond(card).Resolve();
  EXPECT_TRUE(spirit.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_FALSE(board.CanAttack(second));
}

TEST(LastingDisruption, OneWardByNameAnswersAnAttack) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kSpiritWard, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, kSpiritWard, {.position = POS_FACEUP});
  // Two Spirits, so that the second ward would still have one to banish. Its silence then points
  // to the limit shared by copies of the same name.
  board.Place(me, LOCATION_GRAVE, kSpirit);
  board.Place(me, LOCATION_GRAVE, kSpirit);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(attacker).Respond(first).ChooseAny().NoLongerOffering(second).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(LastingDisruption, TheWardAnswersOnlyTheOpponentsAttacksWithAGraveyardSpirit) {
  for (auto [where, offered] : {std::pair(LOCATION_GRAVE, true), {LOCATION_MZONE, false}}) {
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_SZONE, kSpiritWard, {.position = POS_FACEUP});
    Card spirit = board.Place(me, where, kSpirit);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // Decline requires that the ward be offered and turns it down, while NeverOffering requires
    // that it not be. A Spirit on the field also stands in the way of a direct attack, so it is
    // named as the attack target.
    if (offered) {
      board.Attack(attacker).Decline(card).Resolve();
    } else {
      board.Attack(attacker, spirit).NeverOffering(card).Resolve();
    }
  }
  Board board;  // my own attack
  Card card = board.Place(me, LOCATION_SZONE, kSpiritWard, {.position = POS_FACEUP});
  board.Place(me, LOCATION_GRAVE, kSpirit);
  board.Attack(board.Place(me, LOCATION_MZONE)).NeverOffering(card).Resolve();
  // The attack went through untouched: a monster placed with default values hits for 1000.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(LastingDisruption, TheWardsDestructionTargets) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kSpiritWard, {.position = POS_FACEUP});
  Card spirit = board.Place(me, LOCATION_MZONE, kSpirit);
  // The watcher is the opponent's only card, so it is the target and the responder at once: it
  // ends in the Graveyard and still leaves its 100 Life Points.
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SendToHand(me, spirit).Trigger(card).Respond(watcher).Resolve();
  EXPECT_TRUE(watcher.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(LastingDisruption, ASpiritReturningFromTheFieldDestroysAnOpposingCardOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kSpiritWard, {.position = POS_FACEUP});
  Card spirit = board.Place(me, LOCATION_MZONE, kSpirit);
  Card again = board.Place(me, LOCATION_MZONE, kSpirit);
  Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board.SendToHand(me, spirit).Trigger(card).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  // Gives the second return something to destroy, so the missing offer comes from the limit per
  // turn and not from a lack of targets.
  board.Place(opponent, LOCATION_MZONE);
  board.SendToHand(me, again).NeverOffering(card).Resolve();
}

TEST(LastingDisruption, TheWardsDestructionWaitsForTheEndOfTheReturn) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kSpiritWard, {.position = POS_FACEUP});
  Card spirit = board.Place(me, LOCATION_MZONE, kSpirit);
  Card after = board.Place(me, LOCATION_HAND);
  Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
  board
      .Do(me,
          [=](const Call&) {
            Duel::SendtoHand(spirit, REASON_EFFECT);
            // Separates the return from the step after it, so the return is no longer the last
            // thing to have happened when the effect ends. The ward must be offered all the same.
            Duel::BreakEffect();
            Duel::SendtoGrave(after, REASON_EFFECT);
          })
      .Trigger(card)
      .Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
}

TEST(LastingDisruption, ASpiritFromTheDeckOrTheOpponentsFieldIsNoCause) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kSpiritWard, {.position = POS_FACEUP});
  Card drawn = board.Place(me, LOCATION_DECK, kSpirit);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kSpirit);
  board.SendToHand(me, drawn).NeverOffering(card).Resolve();
  board.SendToHand(me, theirs).NeverOffering(card).Resolve();
  Card mine = board.Place(me, LOCATION_MZONE, kSpirit);
  board.Place(opponent, LOCATION_MZONE);
  // The counter-check: my own Spirit leaving my field does bring the offer. Declining shows that
  // the effect is optional, and the opponent's one card stays.
  board.SendToHand(me, mine).Decline(card).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD), 1);
}

}  // namespace

namespace {

constexpr Passcode kWeb = 26640671;
// With 3000 DEF the Insect outlasts attackers of 1000, and its 500 ATK is too little to destroy
// them, so both sides are still there when the phase ends.
constexpr Plain kInsect = {.race = RACE_INSECT, .attack = 500, .defense = 3000};

TEST(LastingDisruption, AttackersOfAnEntangledInsectEndInDefenseAndStayThere) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_SZONE, kWeb, {.position = POS_FACEUP});
  Card insect = board.Place(me, LOCATION_MZONE, kInsect, {.position = POS_FACEUP_DEFENSE});
  Card plain = board.Place(me, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  // Links the Insect to the web directly, skipping the activation, since this test is about what
  // follows from the link.
  card.SetCardTarget(insect);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // Two controls: this one attacks a monster that is not entangled, the next does not attack at
  // all. Neither may change position.
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  Card idle = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker, insect).Resolve();
  board.Attack(other, plain).Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(attacker.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(other.IsAttackPos() && idle.IsAttackPos());
  board.EndTurn().Resolve();
  // Two turn ends lead to the attackers' own next turn, the first in which their controller could
  // reposition them. The control monster can, so the refusal comes from the web.
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanReposition(attacker));
  EXPECT_TRUE(board.CanReposition(other));
}

TEST(LastingDisruption, TheWebTakesAFaceUpInsectOncePerTurn) {
  struct Case {
    Plain monster;
    Position position;
    bool offered;
  };
  for (const Case& test : {
           Case{kInsect, POS_FACEUP_ATTACK, true},
           Case{{.race = RACE_BEAST}, POS_FACEUP_ATTACK, false},
           Case{kInsect, POS_FACEDOWN_DEFENSE, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kWeb, {.position = POS_FACEUP});
    board.Place(me, LOCATION_MZONE, test.monster, {.position = test.position});
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kWeb, {.position = POS_FACEUP});
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  // A second Insect keeps a target available, so the refusal after the first use is due to the
  // limit per turn.
  board.Place(me, LOCATION_MZONE, kInsect);
  board.Activate(card).Choose(insect).Resolve();
  EXPECT_TRUE(card.IsHasCardTarget(insect));
  EXPECT_FALSE(board.CanActivate(card));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(card).Resolve();  // the one not yet taken
  // The links add up: the second activation does not release the Insect taken two turns earlier.
  EXPECT_EQ(card.GetCardTargetCount(), 2);
}

TEST(LastingDisruption, TheWebLetsGoOfAnInsectTurnedFaceDown) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kWeb, {.position = POS_FACEUP});
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  // The link is made only at resolution, and only with a monster still face-up then.
  board.Activate(card)
      .Meanwhile([&] { Duel::ChangePosition(insect, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(card.IsHasCardTarget(insect));
}

TEST(LastingDisruption, ADefenderOfTheOpponentsThatMyInsectAttackedIsLeftInDefense) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kWeb, {.position = POS_FACEUP});
  Card insect = board.Place(me, LOCATION_MZONE, {.race = RACE_INSECT, .attack = 500});
  card.SetCardTarget(insect);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(insect, wall).Resolve();
  board.ToMainPhase2().Resolve();
  // One turn end is enough here, because the wall belongs to the opponent and can be repositioned
  // in their turn.
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanReposition(wall));  // it was not in Attack Position: no lock
}

}  // namespace

namespace {

constexpr Passcode kCommand = 21723081, kLeader = 91998119;
constexpr Plain kUnion = {.type = TYPE_EFFECT | TYPE_UNION};

TEST(LastingDisruption, InYourTurnABanishedUnionGoesUnderTheDeckForADraw) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kCommand, kFaceup);
  board.Place(me, LOCATION_MZONE, kLeader);
  Card unit = board.Place(me, LOCATION_REMOVED, kUnion, kFaceup);
  board.Place(me, LOCATION_REMOVED, kUnion, kFaceup);  // one left for a second use
  // Fills the Deck so that the draw comes from the top and leaves the returned Union alone at the
  // bottom, which is sequence 0.
  board.Fill(me, LOCATION_DECK, 2);
  board.Activate(card).Choose(unit).Resolve();
  EXPECT_TRUE(unit.IsLocation(LOCATION_DECK) && unit.GetSequence() == 0);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  // A fresh copy is refused too, so this limit goes by name and not by copy.
  Card second = board.Place(me, LOCATION_SZONE, kCommand, kFaceup);
  EXPECT_FALSE(board.CanActivate(card) || board.CanActivate(second));
}

TEST(LastingDisruption, TheCommandsDrawNeedsItsPlayerAbleToDraw) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kCommand, kFaceup);
  board.Place(me, LOCATION_MZONE, kLeader);
  board.Place(me, LOCATION_REMOVED, kUnion, kFaceup);
  board.Affect(me, EFFECT_CANNOT_DRAW);
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(LastingDisruption, TheCommandNeedsItsLeaderOrAFusionMadeWithIt) {
  struct Case {
    bool leader;
    bool lists;
    bool offered;
  };
  // Either the leader itself or a Fusion listing it as material will do. In the last row a Fusion
  // is present but lists nothing, and the Union and the Deck below are in place throughout, so
  // only that link decides.
  for (const Case& test :
       {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kCommand, kFaceup);
    if (test.leader) {
      board.Place(me, LOCATION_MZONE, kLeader);
    } else {
      Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_FUSION});
      if (test.lists) fusion.GetMetatable().material = {kLeader};
    }
    board.Place(me, LOCATION_REMOVED, kUnion, kFaceup);
    board.Fill(me, LOCATION_DECK, 2);
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
  Board board;  // my own turn and no Union: nothing, though the opponent has cards
  Card card = board.Place(me, LOCATION_SZONE, kCommand, kFaceup);
  board.Place(me, LOCATION_MZONE, kLeader);
  // A card to discard and an opposing card to destroy are just what the other half of the effect
  // uses, so the refusal shows that this half is closed in my turn.
  board.Place(me, LOCATION_HAND);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(LastingDisruption, InTheOpponentsTurnEachDiscardDestroysOneOfTheirCards) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_SZONE, kCommand, kFaceup);
  board.Place(me, LOCATION_MZONE, kLeader);
  // A Union is ready here too, but in the opponent's turn the same card discards and destroys
  // instead.
  board.Place(me, LOCATION_REMOVED, kUnion, kFaceup);
  Card a = board.Place(me, LOCATION_HAND), b = board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_HAND);
  Card x = board.Place(opponent, LOCATION_MZONE), y = board.Place(opponent, LOCATION_MZONE);
  Card z = board.Place(opponent, LOCATION_MZONE);
  Card quick = board.PlaceQuick(opponent);
  // The discards are chosen first and set the number: two cards from a hand of three, hence two to
  // destroy, and z survives.
  board.Activate(quick).Respond(card).Choose({a, b}).Choose({x, y}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(x.IsLocation(LOCATION_GRAVE) && y.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(z.IsLocation(LOCATION_MZONE));
}

}  // namespace

namespace {

// Three boards, each with a different loss before resolution: the halved monster turns face-down,
// the Pyre's target leaves, and the Pyre itself leaves.
TEST(LastingDisruption, TargetsThatLeftOrTurnedFaceDownAreSpared) {
  Board board;
  Card guard = board.Place(me, LOCATION_SZONE, 28903523, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, CARD_ANCIENT_FAIRY_DRAGON);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Activate(guard)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(theirs, POS_FACEUP_ATTACK);
  EXPECT_EQ(theirs.GetAttack(), 1000);

  Board pyre;
  Card card = pyre.Place(me, LOCATION_SZONE, 21420702, {.position = POS_FACEUP});
  Card pyro = pyre.Place(me, LOCATION_HAND, {.race = RACE_PYRO});
  Card target = pyre.Place(opponent, LOCATION_MZONE);
  pyre.Activate(card).Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(pyro.IsLocation(LOCATION_GRAVE));  // the Pyro goes all the same
  // The damage depends on the destruction: with the target back in the hand, no 500 is dealt.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);

  Board left;
  Card gone = left.Place(me, LOCATION_SZONE, 21420702, {.position = POS_FACEUP});
  Card kept = left.Place(me, LOCATION_HAND, {.race = RACE_PYRO});
  Card spared = left.Place(opponent, LOCATION_MZONE);
  // Without the Pyre on the field the effect stops before its first step, so even the Pyro stays
  // in the hand.
  left.Activate(gone).Meanwhile([&] { Duel::SendtoHand(gone, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND) && spared.IsLocation(LOCATION_MZONE));
}

}  // namespace

namespace {

TEST(LastingDisruption, TheHalvingIsOnceAChain) {
  Board board;
  Card guard = board.Place(me, LOCATION_SZONE, 28903523, {.position = POS_FACEUP});
  Card burn = board.Place(me, LOCATION_SZONE, 21237481, {.position = POS_FACEUP});
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // Two Dragons allow two uses this turn, so a refusal in the middle of the chain cannot be put
  // down to the uses having run out.
  board.Fill(me, LOCATION_MZONE, 2, {.code = CARD_ANCIENT_FAIRY_DRAGON});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card quick = board.PlaceQuick(opponent);
  // Both start at the opposite of what is expected, so the test fails if Inspect never runs.
  bool halving = true, burning = false;
  board.Activate(guard)
      .By(opponent)
      .Respond(quick)
      .Inspect([&] {
        halving = board.CanActivate(guard);
        // The burn card has its Spell to discard and is offered at the same moment, which shows
        // that the chain is open to me and that only the guard is held back.
        burning = board.CanActivate(burn);
      })
      .Resolve();
  EXPECT_TRUE(burning);  // others are offered meanwhile
  EXPECT_FALSE(halving);
  EXPECT_TRUE(theirs.IsDisabled());
  EXPECT_TRUE(board.CanActivate(guard));  // a second use, on a new chain
}

}  // namespace
