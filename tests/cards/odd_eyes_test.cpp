/*
 * Plays out small duels for a family of Pendulum, Xyz, Synchro, Fusion and Ritual cards and checks
 * which effects are offered, what they accept and where the cards end up. Each test builds a
 * Board, places cards on it and runs a script that starts with an action such as Attack, Activate,
 * Destroy or EndTurn, goes on with the expected prompts in order, and takes effect with Resolve.
 * Results are then read from the Card handles and from the static Duel functions. Those functions
 * answer for the Board built last, so a second Board in a test starts again at 8000 LP and the
 * earlier Board's cards are finished with by then.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Cards under test are placed by passcode, while the cards around them are described by a Plain.
// kReplacer and kAvenger also serve as the low and the high scale wherever a test needs a Pendulum
// Summon.
constexpr Passcode kShield = 16178681, kReplacer = 14105623, kAvenger = 21250202,
                   kReturner = 21770839, kSupreme = 16306932, kLight = 19221310,
                   kPartner = 53025096, kPendulumXyz = 30095833, kAttackNegator = 16691074,
                   kSynchro = 29325276, kFusion = 1516510, kRitualSpell = 16494704,
                   kRitual = 23851033, kField = 27813661;

// A card put in the Extra Deck without this lies face-down there, and effects that look for
// face-up Pendulum monsters pass it over.
constexpr Lying kFaceup = {.position = POS_FACEUP};
// This one has the set code but is no Pendulum monster, so once destroyed it goes to the Graveyard
// and not to the Extra Deck.
const Plain kOddEyes = {.type = TYPE_EFFECT, .setcodes = {SET_ODD_EYES}};
const Plain kOddEyesPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM,
                                .setcodes = {SET_ODD_EYES},
                                .race = RACE_DRAGON,
                                .scale = 4};
// It differs from kOddEyesPendulum in having no set code and no Dragon race, which makes it the
// near miss wherever an effect asks for Odd-Eyes. No ATK is given, and the battles below show that
// it then fights with 1000.
const Plain kPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 4};

// A face-up card of the player's whose quick effect targets `count` monsters on the field, for
// nothing.
Card Targeter(Board& board, Player player, int count = 1) {
  Card card = board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // The operation is left empty, so the link resolves without touching its targets, and whatever a
  // test sees afterwards comes from the targeting itself.
  Quick(card, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([count](const Call& call) {
        // The count is captured by value because this function has returned by the time the effect
        // looks for targets. Both players' Monster Zones are searched, so the opponent's Targeter
        // can point at the player's monsters.
        return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET,
                                      Places(call.tp, LOCATION_MZONE, LOCATION_MZONE), count);
      })
      .SetOperation({})
      .Register();
  return card;
}

// ---- The Pendulum Zone shield and searcher

// Two copies shield their player once a turn; the second battle's damage is taken.
TEST(OddEyes, TheShieldStopsBattleDamageOnceATurnForBothCopies) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_PZONE, kShield, {.sequence = 0});
  board.Place(me, LOCATION_PZONE, kShield, {.sequence = 1});
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card other = board.Place(me, LOCATION_MZONE, kPendulum);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  // The attack would cost 1500 - 1000 = 500 LP. By(me) is needed because the turn player is the
  // opponent while the prompt goes to the shield's owner, and Yes brings the loss down to 0.
  board.Attack(attacker, pendulum).By(me).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(board.WasHinted(HINT_CARD, kShield));
  // No answer is scripted here: the second copy is still in its zone, but the use is counted for
  // both copies together, so the 500 is taken and 7500 remains.
  board.Attack(second, other).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(first.IsLocation(LOCATION_PZONE));
}

// Declined, it asks again at the next battle; a battle without a Pendulum monster of the player's
// asks nothing.
TEST(OddEyes, TheShieldAsksAgainOnceDeclined) {
  Board board;
  board.Place(me, LOCATION_PZONE, kShield);
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card plain = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1500}, {.position = POS_FACEUP_DEFENSE});
  // The attacker is no Pendulum monster, so there is no prompt, and 500 ATK into 1500 DEF costs
  // its controller 1000 LP.
  board.Attack(plain, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  // With 1000 ATK against 1500 DEF the loss is 500, taken in full because the prompt is declined:
  // 7000 - 500 = 6500.
  board.Attack(pendulum, wall).No().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6500);
  // Two turn ends bring the player's own turn round again, in which the same monster can attack
  // once more.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(pendulum, wall).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6500);
}

// The search takes a Pendulum monster with at most 1500 ATK. The two other cards in the Deck miss
// by one condition each: one has 1600 ATK, the other has little ATK but is no Pendulum monster.
TEST(OddEyes, TheShieldSearchesInItsOwnEndPhaseByDestroyingItself) {
  Board board;
  Card shield = board.Place(me, LOCATION_PZONE, kShield);
  Card wanted =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 1500});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 1600});
  board.Place(me, LOCATION_DECK, {.attack = 100});
  board.EndTurn().Trigger(shield).Offering({wanted}).Choose({wanted}).Resolve();
  // The shield is destroyed as part of its own effect, and as a Pendulum card it then goes to the
  // Extra Deck face-up and not to the Graveyard.
  EXPECT_TRUE(shield.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  Card other = board.Place(opponent, LOCATION_PZONE, kShield);
  board.EndTurn().NeverOffering(other).Resolve();

  // Once per turn by its name: a second copy, with a monster left to add, is not offered.
  Board twice;
  Card one = twice.Place(me, LOCATION_PZONE, kShield, {.sequence = 0});
  Card two = twice.Place(me, LOCATION_PZONE, kShield, {.sequence = 1});
  twice.Fill(me, LOCATION_DECK, 2, {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 1500});
  twice.EndTurn().Trigger(one).ChooseAny().NoLongerOffering(two).Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_PZONE));
}

// The shield has 2500 ATK, so against 2000 the battle damage of 500 is doubled to 1000 and leaves
// 7000. The direct attack on the second Board involves no monster of the opponent's, so the plain
// 2500 is dealt and 5500 remains.
TEST(OddEyes, TheShieldDoublesTheDamageItDealsToMonstersControllers) {
  Board board;
  Card shield = board.Place(me, LOCATION_MZONE, kShield);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(shield, defender).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  Board direct;
  Card alone = direct.Place(me, LOCATION_MZONE, kShield);
  direct.Attack(alone).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 5500);
}

// ---- The replacer

TEST(OddEyes, TheReplacerAnswersTheDestructionOfAFaceupOddEyesOfYours) {
  Board board;
  Card replacer = board.Place(me, LOCATION_PZONE, kReplacer);
  Card victim = board.Place(me, LOCATION_MZONE, kOddEyes);
  Card wanted = board.Place(me, LOCATION_DECK, kOddEyes);
  // The Graveyard is a source as well, as the battle test below shows, so this card makes the
  // choice a real one. It also keeps a candidate at hand for the second destruction, whose refusal
  // therefore comes from the turn's use being spent.
  board.Place(me, LOCATION_GRAVE, kOddEyes);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Destroy(opponent, victim).Trigger(replacer).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  Card again = board.Place(me, LOCATION_MZONE, kOddEyes);
  board.Destroy(opponent, again).NeverOffering(replacer).Resolve();

  Board later;  // the destruction need not be the last thing its effect did
  Card waiting = later.Place(me, LOCATION_PZONE, kReplacer);
  Card odd = later.Place(me, LOCATION_MZONE, kOddEyes);
  Card called = later.Place(me, LOCATION_DECK, kOddEyes);
  Card after = later.Place(opponent, LOCATION_HAND);
  later.DestroyAmidEffect(opponent, odd, after).Trigger(waiting).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

// It answers a destruction by battle in the Damage Step, and does nothing once it has left.
TEST(OddEyes, TheReplacerAnswersBattlesAndNeedsToStay) {
  Board board({.turn_player = opponent});
  Card replacer = board.Place(me, LOCATION_PZONE, kReplacer);
  Card victim = board.Place(me, LOCATION_MZONE, kOddEyes);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The Odd-Eyes monster called here waits in the Graveyard, where the first test took it from the
  // Deck.
  Card wanted = board.Place(me, LOCATION_GRAVE, kOddEyes);
  board.Attack(attacker, victim).Trigger(replacer).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));

  Board gone;
  Card left = gone.Place(me, LOCATION_PZONE, kReplacer);
  Card odd = gone.Place(me, LOCATION_MZONE, kOddEyes);
  Card kept = gone.Place(me, LOCATION_DECK, kOddEyes);
  // Meanwhile runs its action after the effect is activated and before it resolves. The replacer
  // is back in the hand by then, so its link does nothing and the monster in the Deck stays there.
  gone.Destroy(opponent, odd)
      .Trigger(left)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

// Each case changes one condition of a destruction that would be answered: the monster is
// face-down, it is the opponent's, it is sent to the Graveyard without being destroyed, or it has
// no Odd-Eyes set code.
TEST(OddEyes, TheReplacerIgnoresOtherLosses) {
  enum Kind { kFacedown, kTheirs, kSent, kPlainCard };
  for (Kind kind : {kFacedown, kTheirs, kSent, kPlainCard}) {
    Board board;
    Card replacer = board.Place(me, LOCATION_PZONE, kReplacer);
    // A monster to call is present in each round, so the silence of the replacer cannot be put
    // down to an empty Deck.
    board.Place(me, LOCATION_DECK, kOddEyes);
    Card victim =
        board.Place(kind == kTheirs ? opponent : me, LOCATION_MZONE,
                    kind == kPlainCard ? Plain{.type = TYPE_EFFECT} : kOddEyes,
                    {.position = kind == kFacedown ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    if (kind == kSent) {
      board.SendToGrave(opponent, victim).NeverOffering(replacer).Resolve();
    } else {
      board.Destroy(opponent, victim).NeverOffering(replacer).Resolve();
    }
  }
}

// ---- The avenger

TEST(OddEyes, TheAvengerAnswersAResolvedTargetingByTheOpponent) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_PZONE, kAvenger);
  Card odd = board.Place(me, LOCATION_MZONE, kOddEyesPendulum);
  Card targeter = Targeter(board, opponent);
  Card placed = board.Place(me, LOCATION_EXTRA, kOddEyesPendulum, kFaceup);
  // Neither this copy of the avenger itself nor the Pendulum monster without the set code below
  // may be placed, which is why the offer is expected to hold a single card.
  board.Place(me, LOCATION_EXTRA, kAvenger, kFaceup);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  board.Activate(targeter).Choose({odd}).Resolve();
  // The End Phase effect is mandatory, hence Forced where optional effects are scripted with
  // Trigger. The avenger summons itself first, and the card chosen from the Extra Deck then goes
  // to a Pendulum Zone.
  board.EndTurn().Forced(avenger).Offering({placed}).Choose({placed}).Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(placed.IsLocation(LOCATION_PZONE));
}

// The targeting is recorded as it is made: the target that moves on while the link waits leaves the
// record standing, but the card itself banished and returned is a new card that keeps none.
TEST(OddEyes, TheAvengerKeepsItsRecordOnceTheTargetHasMovedOn) {
  // Each pair holds a label and an action done to the target while the targeting link waits to
  // resolve. SCOPED_TRACE adds the label to a failure, since all three rounds share the same
  // assertions.
  for (auto [what, befalls] : {kBanishedAndReturned, kTurnedFaceDownAndUp, kTaken}) {
    SCOPED_TRACE(what);
    Board board({.turn_player = opponent});
    Card avenger = board.Place(me, LOCATION_PZONE, kAvenger);
    Card odd = board.Place(me, LOCATION_MZONE, kOddEyesPendulum);
    Card placed = board.Place(me, LOCATION_EXTRA, kOddEyesPendulum, kFaceup);
    board.Activate(Targeter(board, opponent))
        .Choose({odd})
        .Meanwhile([&] { befalls(odd); })
        .Resolve();
    board.EndTurn().Forced(avenger).Choose({placed}).Resolve();
    EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE) && placed.IsLocation(LOCATION_PZONE));
  }
  // This duel matches those of the loop except that the action befalls the avenger. It is back in
  // a Pendulum Zone by the End Phase, yet the record went with its earlier stay on the field.
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_PZONE, kAvenger);
  Card odd = board.Place(me, LOCATION_MZONE, kOddEyesPendulum);
  board.Place(me, LOCATION_EXTRA, kOddEyesPendulum, kFaceup);
  board.Activate(Targeter(board, opponent))
      .Choose({odd})
      .Meanwhile([&] { BanishAndReturn(avenger); })
      .Resolve();
  board.EndTurn().NeverOffering(avenger).Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_PZONE));
}

// Each copy in a Pendulum Zone keeps its own record of one targeting, and each summons itself.
TEST(OddEyes, TwoAvengersEachAnswerOneTargeting) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_PZONE, kAvenger);
  Card second = board.Place(me, LOCATION_PZONE, kAvenger);
  Card odd = board.Place(me, LOCATION_MZONE, kOddEyesPendulum);
  Card one = board.Place(me, LOCATION_EXTRA, kOddEyesPendulum, kFaceup);
  Card other = board.Place(me, LOCATION_EXTRA, kOddEyesPendulum, kFaceup);
  board.Activate(Targeter(board, opponent)).Choose({odd}).Resolve();
  // One targeting feeds both records, so two mandatory effects wait in the same End Phase. Each
  // avenger leaves a Pendulum Zone as it is summoned, which makes room for the card it places, and
  // both zones end up filled again.
  board.EndTurn().Forced(first).Choose({one}).Forced(second).Choose({other}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(one.IsLocation(LOCATION_PZONE) && other.IsLocation(LOCATION_PZONE));
}

// With no free zone the summon fails and the card stays in its zone, but is not summoned twice.
TEST(OddEyes, TheAvengersEndPhaseSummonComesOnceATurn) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_PZONE, kAvenger);
  Card odd = board.Place(me, LOCATION_MZONE, kOddEyesPendulum);
  // These four and the Odd-Eyes monster take all five Main Monster Zones, so the avenger has
  // nowhere to go. The failed attempt still counts as the turn's use, otherwise the mandatory
  // effect would come up again in the same End Phase.
  board.Fill(me, LOCATION_MZONE, 4);
  board.Place(me, LOCATION_EXTRA, kOddEyesPendulum, kFaceup);
  board.Activate(Targeter(board, opponent)).Choose({odd}).Resolve();
  board.EndTurn().Forced(avenger).NoLongerOffering(avenger).Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_PZONE));
}

// Targeting two cards, the player's own targeting, and one that has not resolved are not recorded.
TEST(OddEyes, TheAvengerIgnoresOtherTargetings) {
  // Kind 0 targets two monsters at once, kind 1 is the player's own targeting, and kind 2 is a
  // proper targeting by the opponent whose activation is negated before it resolves. The kind is
  // printed with a failure.
  for (int kind : {0, 1, 2}) {
    Board board({.turn_player = opponent});
    Card avenger = board.Place(me, LOCATION_PZONE, kAvenger);
    Card odd = board.Place(me, LOCATION_MZONE, kOddEyesPendulum);
    Card plain = board.Place(me, LOCATION_MZONE);
    if (kind == 0) {
      board.Activate(Targeter(board, opponent, 2)).Choose({odd, plain}).Resolve();
    } else if (kind == 1) {
      // It is the opponent's turn, so By(me) is needed to let the player activate the Targeter's
      // quick effect.
      board.Activate(Targeter(board, me)).By(me).Choose({odd}).Resolve();
    } else {
      // The Targeter opens the chain, so it is link 1, and negating that link keeps the targeting
      // from counting as resolved.
      board.Activate(Targeter(board, opponent))
          .Choose({odd})
          .Meanwhile([] { Duel::NegateActivation(1); })
          .Resolve();
    }
    board.EndTurn().NeverOffering(avenger).Resolve();
    EXPECT_TRUE(avenger.IsLocation(LOCATION_PZONE)) << kind;
  }
}

// Once per turn, it negates a monster summoned from the Extra Deck until the end of the turn.
TEST(OddEyes, TheAvengerNegatesAMonsterFromTheExtraDeck) {
  Board board;
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  Card fusion = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card second = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
  // A monster whose type does not belong to the Extra Deck is no target, so the offer below leaves
  // it out.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(avenger).Offering({fusion, second}).Choose({fusion}).Resolve();
  EXPECT_TRUE(fusion.IsDisabled());
  // The Synchro monster is still face-up and not negated, so a target remains and the refusal
  // comes from the use already made this turn.
  EXPECT_FALSE(board.CanActivate(avenger));
  board.EndTurn().Resolve();
  EXPECT_FALSE(fusion.IsDisabled());

  Board turned;  // a target turned face-down is not negated, nor once it is face-up again
  Card negator = turned.Place(me, LOCATION_MZONE, kAvenger);
  Card synchro = turned.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
  // The negation is applied as the link resolves, and by then the target is face-down. Turning it
  // up afterwards checks that nothing was left on the card to take hold later.
  turned.Activate(negator)
      .Choose({synchro})
      .Meanwhile([&] { Duel::ChangePosition(synchro, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(synchro, POS_FACEUP_ATTACK);
  EXPECT_FALSE(synchro.IsDisabled());
}

// ---- The returner

TEST(OddEyes, TheReturnerTakesAFaceupDragonFromTheExtraDeck) {
  Board board;
  Card returner = board.Place(me, LOCATION_PZONE, kReturner);
  Card discarded = board.Place(me, LOCATION_HAND);
  Card dragon = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_EFFECT | TYPE_PENDULUM, .race = RACE_DRAGON}, kFaceup);
  // The first decoy is face-up but no Dragon, and the second is a Dragon but lies face-down and is
  // no Pendulum monster, so neither may be added.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM}, kFaceup);
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_DRAGON});
  // The number after the card picks one of its effects, 0 for the one in the Pendulum Zone and 1
  // for the one in the hand. The discard is chosen first because it is the cost; the Dragon is
  // picked when the effect resolves.
  board.Activate(returner, 0).Choose({discarded}).Offering({dragon}).Choose({dragon}).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(dragon.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(dragon, opponent));
  // A new card to discard and a new Dragon to fetch are supplied, so that the refusal that follows
  // can come from the turn limit alone.
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM, .race = RACE_DRAGON},
              kFaceup);
  EXPECT_FALSE(board.CanActivate(returner, 0));

  Board gone;  // nothing is added once it has left the Pendulum Zone
  Card left = gone.Place(me, LOCATION_PZONE, kReturner);
  Card paid = gone.Place(me, LOCATION_HAND);
  Card kept = gone.Place(me, LOCATION_EXTRA,
                         {.type = TYPE_EFFECT | TYPE_PENDULUM, .race = RACE_DRAGON}, kFaceup);
  gone.Activate(left, 0)
      .Choose({paid})
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_EXTRA));
}

// With both Pendulum Zones filled it summons itself, and then no Pendulum Summon is allowed; after
// a Pendulum Summon, it is not offered.
TEST(OddEyes, TheReturnerSummonsItselfAtThePriceOfPendulumSummons) {
  Board board;
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  Card low = board.Place(me, LOCATION_PZONE, kReplacer, {.sequence = 0});
  EXPECT_FALSE(board.CanActivate(returner, 1));
  board.Place(me, LOCATION_PZONE, kAvenger, {.sequence = 1});
  // Filling both Pendulum Zones does not open the effect by itself; it becomes available after the
  // next two cards are placed.
  EXPECT_FALSE(board.CanActivate(returner, 1));
  board.Place(me, LOCATION_EXTRA, kOddEyesPendulum, kFaceup);
  // A Pendulum monster in the hand gives a Pendulum Summon something to bring out, so that its
  // refusal after the effect shows the restriction and not a lack of monsters.
  board.Place(me, LOCATION_HAND, kPendulum);
  board.Activate(returner, 1).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE));
  // A Pendulum Summon is started from the card in the zone with sequence 0, so asking whether that
  // card can Special Summon asks whether a Pendulum Summon is allowed.
  EXPECT_FALSE(board.CanSpecialSummon(low));

  Board later;
  Card second = later.Place(me, LOCATION_HAND, kReturner);
  Card scale = later.Place(me, LOCATION_PZONE, kReplacer, {.sequence = 0});
  later.Place(me, LOCATION_PZONE, kAvenger, {.sequence = 1});
  later.Place(me, LOCATION_EXTRA, kOddEyesPendulum, kFaceup);
  Card summoned = later.Place(me, LOCATION_HAND, kPendulum);
  // Here the order is reversed: the Pendulum Summon comes first and shuts off the effect in the
  // hand, although both zones are still filled and the Extra Deck is unchanged.
  later.SpecialSummon(scale).Choose({summoned}).Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(later.CanActivate(second, 1));
}

// Each face-up Pendulum monster in the Extra Deck takes 1000 ATK from the attacked monster. Three
// of them bring 4000 down to 1000, and the returner's 2500 ATK then deals 1500. The face-down
// Fusion monster is not counted; with it the defender would fall to 0 and the damage would be
// 2500.
TEST(OddEyes, TheReturnerWeakensWhatItAttacksByTheFaceupPendulums) {
  Board board;
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  board.Fill(me, LOCATION_EXTRA, 3, kPendulum, kFaceup);
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // One extra attack lets the same monster battle twice in a turn. The effect is not offered for
  // the second battle, so the damage there is the plain 2500 - 2000 = 500.
  step::Give(returner, returner, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(returner, defender).Trigger(returner).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - (2500 - 1000));
  board.Attack(returner, next).NeverOffering(returner).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500 - 500);
}

// Banished and returned while its link waits, it has left its battle: it attacks nothing, and the
// monster that the battle's records still name keeps its ATK.
TEST(OddEyes, TheReturnerWeakensNothingOnceItHasLeftItsBattle) {
  for (bool leaves : {false, true}) {
    Board board;
    Card returner = board.Place(me, LOCATION_MZONE, kReturner);
    board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
    // The watcher writes its reading through a shared pointer, since its operation is stored in
    // the duel and must not depend on a local variable of one round.
    auto seen = std::make_shared<int>(0);
    // The ATK is read as the chain ends, right after the effect has resolved and before the rest
    // of the battle can change the board. With one Pendulum monster it reads 4000 - 1000 = 3000,
    // or the full 4000 if the returner left.
    DuelWatcher(defender, EVENT_CHAIN_END)
        .SetOperation([defender, seen](const Call&) { *seen = defender.GetAttack(); })
        .RegisterFor(me);
    board.Attack(returner, defender)
        .Trigger(returner)
        .Meanwhile([&] {
          if (leaves) BanishAndReturn(returner);
        })
        .Resolve();
    EXPECT_EQ(*seen, leaves ? 4000 : 3000) << leaves;
  }
}

// ---- The supreme dragon

TEST(OddEyes, TheSupremeDragonIsSummonedByThreeKindsOfDragon) {
  Board board;
  Card supreme = board.Place(me, LOCATION_HAND, kSupreme);
  Card fusion =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_DRAGON});
  Card synchro =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .race = RACE_DRAGON});
  // A Fusion and a Synchro Dragon are not enough: the procedure stays closed until the Xyz Dragon
  // joins them.
  EXPECT_FALSE(board.CanSpecialSummon(supreme));
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON});
  // Three monsters that could be Tributed are on the field, yet a Normal Summon is refused.
  EXPECT_FALSE(board.CanSummon(supreme));
  board.SpecialSummon(supreme).Choose({fusion}).Choose({synchro}).Choose({xyz}).Resolve();
  EXPECT_TRUE(supreme.IsLocation(LOCATION_MZONE));
  for (Card m : {fusion, synchro, xyz}) EXPECT_TRUE(m.IsLocation(LOCATION_GRAVE));
  // The bonus is half the opponent's LP, here 8000 / 2 = 4000, on top of 3000.
  EXPECT_EQ(supreme.GetAttack(), 3000 + 4000);
}

// A Dragon of two kinds stands in two pools but is Tributed once, so three monsters are needed.
TEST(OddEyes, TheSupremeDragonNeedsThreeDistinctTributes) {
  Board board;
  Card supreme = board.Place(me, LOCATION_HAND, kSupreme);
  Card both = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_FUSION | TYPE_SYNCHRO | TYPE_EFFECT, .race = RACE_DRAGON});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON});
  // The procedure opens because each pool has a member, the first Dragon standing in two of them.
  // Picking it again for the second kind ends the attempt before anything is Tributed, so both
  // cards stay where they were.
  board.SpecialSummon(supreme).Choose({both}).Choose({both}).Resolve();
  EXPECT_TRUE(supreme.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(both.IsLocation(LOCATION_MZONE));
}

// A full field of seven Dragons that are each of all three kinds, so that each pool holds seven:
// the two in the Extra Monster Zones free no Main Monster Zone, so they are never offered, and an
// Xyz Dragon there alone leaves the procedure closed.
TEST(OddEyes, TheSupremeDragonTributesFromTheMainMonsterZonesOfAFullField) {
  for (bool xyz_in_main : {true, false}) {
    SCOPED_TRACE(xyz_in_main ? "Xyz Dragons everywhere" : "Xyz Dragons only in the Extra Zones");
    Board board;
    Card supreme = board.Place(me, LOCATION_HAND, kSupreme);
    const CardType every_kind = TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ | TYPE_EFFECT;
    Group main;
    for (int i = 0; i < 5; ++i) {
      // In the second round the Xyz bit is cleared from the five monsters in the Main Monster
      // Zones, which leaves the two in the Extra Monster Zones as the sole members of the Xyz
      // pool.
      CardType type = xyz_in_main ? every_kind : every_kind & ~TYPE_XYZ;
      main.AddCard(
          board.Place(me, LOCATION_MZONE, {.type = type, .race = RACE_DRAGON, .level = 4 + i}));
    }
    Group extra;
    for (int zone : {0, 1}) {
      extra.AddCard(board.Place(me, LOCATION_EMZONE, {.type = every_kind, .race = RACE_DRAGON},
                                {.sequence = zone}));
    }
    if (!xyz_in_main) {
      EXPECT_FALSE(board.CanSpecialSummon(supreme));
      continue;
    }
    const std::vector<Card>& m = main.cards();
    // All five Dragons are offered for each of the three kinds, including those already picked, so
    // the script has to name three different ones. m[0], m[1] and m[4] go, and the pair in the
    // Extra Monster Zones stays throughout.
    board.SpecialSummon(supreme)
        .Offering(main)
        .Choose({m[0]})
        .Offering(main)
        .Choose({m[1]})
        .Offering(main)
        .Choose({m[4]})
        .Resolve();
    EXPECT_TRUE(supreme.IsLocation(LOCATION_MZONE));
    for (Card tribute : {m[0], m[1], m[4]}) EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
    for (Card kept : extra) EXPECT_TRUE(kept.IsLocation(LOCATION_EMZONE));
  }
}

// Only a Pendulum Summon from the hand, or its procedure, can bring it out.
TEST(OddEyes, TheSupremeDragonRefusesOtherSummons) {
  Board board;
  Card in_grave = board.Place(me, LOCATION_GRAVE, kSupreme);
  Card in_hand = board.Place(me, LOCATION_HAND, kSupreme);
  Card in_extra = board.Place(me, LOCATION_EXTRA, kSupreme, kFaceup);
  for (Card c : {in_grave, in_hand}) {
    // An empty Effect stands for a summon by some other card's effect, which is refused from the
    // Graveyard and from the hand alike.
    EXPECT_FALSE(c.IsCanBeSpecialSummoned(Effect(), me));
  }
  Card low = board.Place(me, LOCATION_PZONE, kReplacer, {.sequence = 0});
  // A Pendulum Summon takes Levels strictly between the two scales, so a scale of 13 admits Levels
  // up to 12.
  board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 13},
              {.sequence = 1});
  // The copy in the hand is offered, while the face-up copy in the Extra Deck is left out although
  // Pendulum Summons can normally draw from there.
  board.SpecialSummon(low).Offering({in_hand}).Choose({in_hand}).Resolve();
  EXPECT_TRUE(in_hand.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(in_extra.IsLocation(LOCATION_EXTRA));
}

// From the Pendulum Zone it locks Pendulum Summons to Dragons and trades itself for a Dragon of
// the Extra Deck in the Graveyard.
TEST(OddEyes, TheSupremeDragonInThePendulumZone) {
  Board board;
  Card low = board.Place(me, LOCATION_PZONE, kSupreme, {.sequence = 0});
  board.Place(me, LOCATION_PZONE, kAvenger, {.sequence = 1});
  // Both monsters are Level 5 and fit between the scales, so the race alone decides which of them
  // is offered.
  Card warrior = board.Place(me, LOCATION_HAND, {.level = 5});
  Card dragon = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON, .level = 5});
  board.SpecialSummon(low).Offering({dragon}).Choose({dragon}).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_HAND));

  Board trade;
  Card supreme = trade.Place(me, LOCATION_PZONE, kSupreme);
  Card synchro =
      trade.Place(me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .race = RACE_DRAGON});
  // Each decoy meets one of the two conditions: a Synchro monster that is no Dragon, and a Dragon
  // that does not belong to the Extra Deck.
  trade.Place(me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
  trade.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .race = RACE_DRAGON});
  trade.Activate(supreme, 0).Offering({synchro}).Choose({synchro}).Resolve();
  EXPECT_TRUE(supreme.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
}

// The search accepts a Dragon Pendulum monster of up to Level 8. Level 9 is one too high, and the
// Level 4 Dragon is no Pendulum monster.
TEST(OddEyes, TheSupremeDragonSearchesFromTheHandForLifePoints) {
  Board board;
  Card supreme = board.Place(me, LOCATION_HAND, kSupreme);
  Card wanted = board.Place(me, LOCATION_DECK,
                            {.type = TYPE_EFFECT | TYPE_PENDULUM, .race = RACE_DRAGON, .level = 8});
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_EFFECT | TYPE_PENDULUM, .race = RACE_DRAGON, .level = 9});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_DRAGON, .level = 4});
  // The cost is 500 LP, and having exactly that much is enough, so 499 refuses and 500 allows.
  // CanActivate pays nothing; LP is set back to 8000 so that the activation below leaves 7500.
  Duel::SetLP(me, 499);
  EXPECT_FALSE(board.CanActivate(supreme, 1));
  Duel::SetLP(me, 500);
  EXPECT_TRUE(board.CanActivate(supreme, 1));
  Duel::SetLP(me, 8000);
  board.Activate(supreme, 1).Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(supreme.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

// Half the opponent's LP is rounded down; the shuffle costs half the player's LP and leaves this
// card on the field.
TEST(OddEyes, TheSupremeDragonShufflesEverythingElse) {
  Board board;
  Card supreme = board.Place(me, LOCATION_MZONE, kSupreme);
  // LP is changed after the card was placed, which shows that ATK and DEF follow the current
  // value: 1001 / 2 gives 500 and not 501.
  Duel::SetLP(opponent, 1001);
  EXPECT_EQ(supreme.GetAttack(), 3000 + 500);
  EXPECT_EQ(supreme.GetDefense(), 3000 + 500);
  Card mine = board.Place(me, LOCATION_GRAVE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card fusion = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_FUSION});
  // Half of an odd amount is rounded down here too: 7001 / 2 = 3500 is paid and 3501 is left.
  Duel::SetLP(me, 7001);
  board.Activate(supreme).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 3501);
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK) && theirs.IsLocation(LOCATION_DECK));
  // A Fusion monster that is shuffled back returns to the Extra Deck, whereas the other two cards
  // go to the Main Deck.
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(supreme.IsLocation(LOCATION_MZONE));
  // There is a card to shuffle again, so the refusal comes from the use already made this turn.
  board.Place(opponent, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(supreme));
}

// ---- The LIGHT caller

TEST(OddEyes, TheLightCallerTributesALightMonsterAndSendsItsPartner) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kLight);
  Card light = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  // A set copy of the partner does not count. Activation is refused while it is the one copy
  // around, and it is still in its zone after the Deck's copy has been sent.
  Card facedown = board.Place(me, LOCATION_SZONE, kPartner, {.position = POS_FACEDOWN});
  EXPECT_FALSE(board.CanActivate(caller));
  Card partner = board.Place(me, LOCATION_DECK, kPartner);
  board.Activate(caller).Offering({light}).Choose({light}).Resolve();
  EXPECT_TRUE(light.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(partner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(facedown.IsLocation(LOCATION_SZONE));
}

// Once this card has left the hand, the partner is sent but nothing is summoned.
TEST(OddEyes, TheLightCallerStaysWhereItWent) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kLight);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  Card partner = board.Place(me, LOCATION_DECK, kPartner);
  board.Activate(caller).Meanwhile([&] { Duel::SendtoGrave(caller, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(partner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
}

// A LIGHT partner that would be the Tribute itself cannot be both.
TEST(OddEyes, TheLightCallerCannotTributeItsOnlyPartner) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kLight);
  // Setting the code gives this LIGHT monster the partner's passcode, so one card meets both needs
  // of the activation.
  board.Place(me, LOCATION_MZONE, {.code = kPartner, .attribute = ATTRIBUTE_LIGHT});
  EXPECT_FALSE(board.CanActivate(caller));
}

// The caller's first opponent has 100 ATK, is destroyed by battle and reaches the Graveyard, which
// is what the effect asks for. It may then destroy a second monster that took no part in the
// battle.
TEST(OddEyes, TheLightCallerDestroysAfterABattleThatSentToTheGraveyard) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kLight);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(caller, defender).Trigger(caller).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  // A Pendulum monster that it destroys goes to the Extra Deck, and nothing follows.
  Board pendulum;
  Card attacker = pendulum.Place(me, LOCATION_MZONE, kLight);
  Card scale = pendulum.Place(opponent, LOCATION_MZONE,
                              {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 100});
  // This monster could be destroyed if the effect came up, so the silence that follows is due to
  // the battled monster having gone to the Extra Deck.
  pendulum.Place(opponent, LOCATION_MZONE, {.attack = 100});
  pendulum.Attack(attacker, scale).NeverOffering(attacker).Resolve();
  EXPECT_TRUE(scale.IsLocation(LOCATION_EXTRA));
}

// ---- The Xyz Pendulum dragon

TEST(OddEyes, ThePendulumXyzDestroysUpToTwoAndReturnsToThePendulumZone) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kPendulumXyz);
  // Two materials make the cost a choice, which ChooseAny answers below, and leave one over for
  // the check that a second activation in the turn is refused.
  board.Attach(xyz);
  board.Attach(xyz);
  // The effect reaches monsters with up to 3000 ATK: this one lies exactly on the limit, and the
  // one with 3001 is not offered.
  Card low = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  Card high = board.Place(opponent, LOCATION_MZONE, {.attack = 3001});
  board.Activate(xyz).ChooseAny().Offering({low, other}).Choose({low, other}).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(high.IsLocation(LOCATION_MZONE));
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  EXPECT_FALSE(board.CanActivate(xyz));
  board.Destroy(opponent, xyz).Trigger(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_PZONE));
  // From there it summons itself and may take a DARK monster of the Graveyard as material.
  Card dark = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(xyz).Yes().Choose({dark}).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dark.IsLocation(LOCATION_OVERLAY));
  // The single material is the DARK monster just taken; what was left attached before the
  // destruction did not come back with the card.
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  board.Destroy(opponent, xyz).Trigger(xyz).Resolve();
  // Destroyed a second time, it is in the Pendulum Zone again, but its summon from there has been
  // used this turn.
  EXPECT_FALSE(board.CanActivate(xyz));
  // Destroyed in the Pendulum Zone, it goes to the Extra Deck and stays there.
  board.Destroy(opponent, xyz).NeverOffering(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));

  Board gone;  // once it has left the Extra Deck, it is not placed
  Card banished = gone.Place(me, LOCATION_MZONE, kPendulumXyz);
  gone.Destroy(opponent, banished)
      .Trigger(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

TEST(OddEyes, ThePendulumXyzIsNoMaterialInItsXyzSummonTurn) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kPendulumXyz);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .level = 7});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .level = 7});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 7});
  board.SpecialSummon(xyz).ChooseAny(2).Resolve();
  // The restriction hangs on the turn of its Xyz Summon, so the card is brought out by the real
  // procedure and the test stops here if that did not count as one.
  ASSERT_TRUE(xyz.IsXyzSummoned());
  Card rank = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 8});
  EXPECT_FALSE(xyz.IsCanBeXyzMaterial(rank, me));
  // Two turn ends lead past the summoning turn to the player's next one, and the same question
  // about the same monster now gets the opposite answer.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(xyz.IsCanBeXyzMaterial(rank, me));
}

// ---- The attack negator

TEST(OddEyes, TheAttackNegatorStopsAnAttackAndCallsAnOddEyes) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_MZONE, kAttackNegator);
  board.Attach(negator);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card odd = board.Place(me, LOCATION_GRAVE, kOddEyes);
  // The one material pays for stopping the attack, and Yes accepts the optional summon that
  // follows. The negator outlasts an attack of 3000 because the attack is negated.
  board.Attack(attacker, negator).Trigger(negator).Yes().Choose({odd}).Resolve();
  EXPECT_EQ(negator.GetOverlayCount(), 0);
  EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(odd.IsLocation(LOCATION_MZONE));
  // It answers its own player's attacks too, once a turn.
  board.EndTurn().Resolve();
  board.Attach(negator);
  board.Attach(negator);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 500});
  // The monster with 500 ATK survives its attack on 3000 because that attack is negated too. No
  // summon is scripted, since the one Odd-Eyes monster is already on the field.
  board.Attack(mine, attacker).Trigger(negator).ChooseAny().Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  // Two materials were attached this turn and one was used, so the cost could still be paid; the
  // turn limit is what keeps the effect away.
  board.Attack(odd, attacker).NeverOffering(negator).Resolve();

  Board hand({.turn_player = opponent});  // the Odd-Eyes monster may come from the hand
  Card stopper = hand.Place(me, LOCATION_MZONE, kAttackNegator);
  hand.Attach(stopper);
  Card striker = hand.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card held = hand.Place(me, LOCATION_HAND, kOddEyes);
  hand.Attack(striker, stopper).Trigger(stopper).Yes().Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE));
}

TEST(OddEyes, TheAttackNegatorCallsFromTheExtraDeckWhenItFalls) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kAttackNegator);
  // Another copy of the negator in the Extra Deck is not accepted, so the offer below holds just
  // the other Xyz monster.
  Card same = board.Place(me, LOCATION_EXTRA, kAttackNegator);
  Card wanted = board.Place(me, LOCATION_EXTRA, kPendulumXyz);
  board.Destroy(opponent, negator).Trigger(negator).Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(same.IsLocation(LOCATION_EXTRA));
  Card second = board.Place(me, LOCATION_MZONE, kAttackNegator);  // once a turn by name
  // The Extra Deck gets a fresh monster to call, so the second copy's silence is not for lack of
  // one.
  board.Place(me, LOCATION_EXTRA, kPendulumXyz);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
  Board later;  // its fall need not be the last thing its effect did
  Card falling = later.Place(me, LOCATION_MZONE, kAttackNegator);
  Card next = later.Place(me, LOCATION_EXTRA, kPendulumXyz);
  Card after = later.Place(opponent, LOCATION_HAND);
  later.DestroyAmidEffect(opponent, falling, after).Trigger(falling).Resolve();
  EXPECT_TRUE(next.IsLocation(LOCATION_MZONE));
  // Destroyed by battle, it answers in the Damage Step.
  Board battle({.turn_player = opponent});
  Card fallen = battle.Place(me, LOCATION_MZONE, kAttackNegator);
  Card attacker = battle.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card called = battle.Place(me, LOCATION_EXTRA, kPendulumXyz);
  battle.Attack(attacker, fallen).Decline(fallen).Trigger(fallen).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  Board unsummoned;
  // This copy is marked as Special Summoned without being Xyz Summoned, and its destruction gives
  // nothing although the Extra Deck holds a monster it could call. The copies above were placed
  // without that mark and do answer.
  Card placed =
      unsummoned.Place(me, LOCATION_MZONE, kAttackNegator, {.summoned = SUMMON_TYPE_SPECIAL});
  unsummoned.Place(me, LOCATION_EXTRA, kPendulumXyz);
  unsummoned.Destroy(opponent, placed).NeverOffering(placed).Resolve();
}

// ---- The Synchro

TEST(OddEyes, TheSynchroCallsAFaceupPendulumAndLocksSummonsToPendulums) {
  Board board;
  Card synchro = board.Place(me, LOCATION_HAND, kSynchro);
  Card pendulum = board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM});  // face-down
  // The two flags let the Synchro be summoned straight from the hand, outside a Synchro Summon,
  // and its effect answers that summon as well.
  board.SummonByEffect(synchro, {.ignore_conditions = true, .ignore_revive_limit = true})
      .Trigger(synchro)
      .Choose({pendulum})
      .Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_MZONE));
  Card plain = board.Place(me, LOCATION_HAND);
  Card other_pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  // The lock binds the player alone: a monster that is no Pendulum is refused to the player and
  // still allowed to the opponent.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, plain));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, other_pendulum));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, plain));
  // The lock lasts as long as the called monster stays on the field. Once it returns to the hand
  // the same plain monster may be summoned again, although the Synchro has not moved.
  Duel::SendtoHand(pendulum, REASON_EFFECT);
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, plain));

  Board crowded;  // no room for it from the Extra Deck once the Extra Monster Zone is taken
  Card held = crowded.Place(me, LOCATION_HAND, kSynchro);
  crowded.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  // The Synchro comes from the hand and can use a Main Monster Zone, but a face-up Pendulum
  // monster from the Extra Deck cannot, so with this zone taken its effect has nowhere to put one.
  crowded.Place(me, LOCATION_EMZONE, {});
  crowded.SummonByEffect(held, {.ignore_conditions = true, .ignore_revive_limit = true})
      .NeverOffering(held)
      .Resolve();
}

// The revival banishes two monsters of the Extra Deck kinds or Pendulums and shares one count with
// the summon trigger.
TEST(OddEyes, TheSynchroRevivesItselfAndSharesItsCount) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, kSynchro);
  Card fusion = board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  // The Graveyard holds the Fusion monster, an ordinary one and the Synchro itself. The refusal
  // shows that the card cannot be banished for its own revival and that the ordinary monster does
  // not count.
  EXPECT_FALSE(board.CanActivate(synchro));
  Card pendulum = board.Place(me, LOCATION_GRAVE, kPendulum);
  // The summon trigger would have a monster to call here, so its silence after the revival shows
  // that both effects draw on the same use.
  board.Place(me, LOCATION_EXTRA, kPendulum, kFaceup);
  board.Activate(synchro).NeverOffering(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fusion.IsLocation(LOCATION_REMOVED) && pendulum.IsLocation(LOCATION_REMOVED));
  board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_XYZ});  // back in the Graveyard, it stays
  Duel::SendtoGrave(synchro, REASON_EFFECT);
  EXPECT_FALSE(board.CanActivate(synchro));

  Board full;  // banishing from the Graveyard frees no zone of a full field
  Card waiting = full.Place(me, LOCATION_GRAVE, kSynchro);
  full.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION});
  full.Place(me, LOCATION_GRAVE, kPendulum);
  full.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(full.CanActivate(waiting));
}

// ---- The Fusion

// The Spellcaster material's printed Level gives one extra attack up to 4 and two from 5; a
// Pendulum Summoned material on the field gives the immunity, one from the hand does not.
TEST(OddEyes, TheFusionReadsItsMaterials) {
  // The inputs are the Spellcaster's Level and whether the other material was Pendulum Summoned on
  // the field or used from the hand. The expected results are the number of extra attacks and
  // whether the Fusion withstands an opponent's destruction effect.
  struct Case {
    int level;
    bool pendulum_summoned;
    int extra;
    bool immune;
  };
  // Levels 1 and 4 are the ends of the range that gives one extra attack, and 5 is the first Level
  // that gives two.
  for (Case c : {Case{1, true, 1, true}, {4, false, 1, false}, {5, false, 2, false}}) {
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
    Card named = c.pendulum_summoned
                     ? board.Place(me, LOCATION_MZONE, kShield, {.summoned = SUMMON_TYPE_PENDULUM})
                     : board.Place(me, LOCATION_HAND, kShield);
    Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .level = c.level});
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    // This turns the blank Spell into one that performs a Fusion Summon, which is needed because
    // the Fusion reads the materials actually used for it.
    Fusion::RegisterSummonEff(spell);
    board.Activate(spell).Choose({fusion}).Choose({named, caster}).Resolve();
    ASSERT_TRUE(fusion.IsFusionSummoned()) << c.level;
    // One wall is set up for each attack expected, the normal one plus the extra ones: two for
    // Levels 1 and 4, three for Level 5. Having 0 ATK in Defense Position, they cost the attacker
    // no LP to speak of.
    Group walls = board.Fill(opponent, LOCATION_MZONE, 1 + c.extra, {.attack = 0},
                             {.position = POS_FACEUP_DEFENSE});
    for (Card wall : walls) board.Attack(fusion, wall).Resolve();
    EXPECT_FALSE(board.CanAttack(fusion));
    board.Destroy(opponent, fusion).Resolve();
    EXPECT_EQ(fusion.IsLocation(LOCATION_MZONE), c.immune);
  }
}

// Summoned again by an effect that only treats it as Fusion Summoned, it has no materials to read,
// and those of its earlier life give it nothing.
TEST(OddEyes, TheFusionSummonedWithoutMaterialsGainsNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card named = board.Place(me, LOCATION_MZONE, kShield, {.summoned = SUMMON_TYPE_PENDULUM});
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .level = 5});
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  board.Activate(spell).Choose({fusion}).Choose({named, caster}).Resolve();
  // Leaving by rule and not by an effect, the Fusion cannot be held on the field by the immunity
  // that its Pendulum Summoned material gave it.
  Duel::SendtoGrave(fusion, REASON_RULE);
  board.SummonByEffect(fusion, {.type = SUMMON_TYPE_FUSION, .ignore_revive_limit = true}).Resolve();
  ASSERT_TRUE(fusion.IsFusionSummoned());
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.attack = 0}, {.position = POS_FACEUP_DEFENSE});
  // A second wall is still there after the first attack, so the refusal of another attack means
  // that the extra attacks are gone and not that nothing is left to hit.
  board.Place(opponent, LOCATION_MZONE, {.attack = 0}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(fusion, wall).Resolve();
  EXPECT_FALSE(board.CanAttack(fusion));
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

// ---- The Ritual cards

TEST(OddEyes, TheRitualSpellTributesPendulumsOrUsesTheExtraDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card ritual = board.Place(me, LOCATION_HAND, kRitual);
  // A Level 8 monster would match by Level, but it is no Pendulum monster and so is no Tribute; it
  // is still in the hand at the end.
  Card plain = board.Place(me, LOCATION_HAND, {.level = 8});
  Card extra = board.Place(
      me, LOCATION_EXTRA,
      {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_ODD_EYES}, .level = 8}, kFaceup);
  // The Extra Deck may be used once the opponent controls at least two monsters, so the Spell
  // stays closed with none and with one. The Tribute taken from there ends in the Graveyard.
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Choose({ritual}).Choose({extra}).Resolve();
  EXPECT_TRUE(ritual.IsRitualSummoned());
  EXPECT_TRUE(extra.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));
  // A second copy finds a Dragon and a Pendulum Tribute, but only one may be activated a turn.
  Card second = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card revived = board.Place(me, LOCATION_GRAVE,
                             {.type = TYPE_RITUAL | TYPE_EFFECT, .race = RACE_DRAGON, .level = 4});
  board.Place(me, LOCATION_HAND, kPendulum);
  EXPECT_FALSE(board.CanActivate(second));
  // The limit is for the turn, so after two turn ends the same copy can be activated with the same
  // cards at hand.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(second).Resolve();  // its Dragon comes from the Graveyard
  EXPECT_TRUE(revived.IsRitualSummoned());
}

// Both a face-up Trap and a set Spell of the opponent's go back to the hand, while the player's
// own Trap stays.
TEST(OddEyes, TheRitualDragonReturnsSpellsAndTrapsUnanswered) {
  Board board;
  Card ritual = board.Place(me, LOCATION_HAND, kRitual);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card set =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEDOWN});
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  Duel::SpecialSummon(ritual, me, {.ignore_conditions = true, .ignore_revive_limit = true});
  // The summon was made directly, so Settle is what lets the waiting trigger come up. The
  // opponent's quick effect must not be available while the trigger is on the chain; it is allowed
  // to act once the chain count is back to 0.
  board.Settle()
      .Trigger(ritual)
      .NotYet(quick)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, quick)
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && set.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(mine.IsLocation(LOCATION_SZONE));
  // Summoned again in the same turn, it is offered nothing.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  Duel::SendtoHand(ritual, REASON_EFFECT);
  Duel::SpecialSummon(ritual, me, {.ignore_conditions = true, .ignore_revive_limit = true});
  board.Settle().NeverOffering(ritual).Resolve();
}

// Each copy asks 500 of every activation of the opponent's, who cannot activate without all of it.
TEST(OddEyes, TheRitualDragonsTollAddsUpOverCopies) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kRitual);
  board.Place(me, LOCATION_MZONE, kRitual);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
  // Two copies ask for 2 x 500 = 1000. With 900 one toll could be paid but not both, so activation
  // is refused, while 1100 covers them. Asking costs nothing; the real activation takes 3000 to
  // 2000.
  Duel::SetLP(opponent, 900);
  EXPECT_FALSE(board.CanActivate(quick));
  Duel::SetLP(opponent, 1100);
  EXPECT_TRUE(board.CanActivate(quick));
  Duel::SetLP(opponent, 3000);
  board.Activate(quick).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 2000);
  // The player's own activation is free of the toll, so 8000 is untouched.
  Card mine = board.PlaceQuick(me, TYPE_MONSTER);
  board.Activate(mine).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// ---- The Field Spell

TEST(OddEyes, TheFieldSpellShieldsThePendulumZonesFromTheOpponent) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card performapal = board.Place(
      me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_PERFORMAPAL}},
      {.sequence = 0});
  Card plain = board.Place(me, LOCATION_PZONE, kPendulum, {.sequence = 1});
  Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
  // Both players get a Spell with the same effect, aimed at the Pendulum Zones of either side, so
  // a difference in what each is offered comes from whose effect it is.
  Activation(spell)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .Does(action::DestroyTarget(Anyones(LOCATION_PZONE)))
      .Register();
  Card mine = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(mine)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .Does(action::DestroyTarget(Anyones(LOCATION_PZONE)))
      .Register();
  // The player's own Spell may target the Performapal card as well, since the protection is
  // against the opponent.
  board.Activate(mine).Offering({performapal, plain}).Choose({performapal}).Resolve();
  EXPECT_TRUE(performapal.IsLocation(LOCATION_EXTRA));
  Card magician = board.Place(me, LOCATION_PZONE,
                              {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_MAGICIAN}},
                              {.sequence = 0});
  board.EndTurn().Resolve();
  // For the opponent the Magician card is left out of the offer, and the Pendulum card without
  // either set code is the one that can be chosen.
  board.Activate(spell).Offering({plain}).Choose({plain}).Resolve();
  EXPECT_TRUE(magician.IsLocation(LOCATION_PZONE));
}

TEST(OddEyes, TheFieldSpellTradesAnotherCardForAnOddEyes) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card traded = board.Place(me, LOCATION_MZONE);
  Card kept = board.Place(me, LOCATION_MZONE);
  Card wanted = board.Place(me, LOCATION_DECK, kOddEyes);
  // A second Odd-Eyes monster makes the search a real choice. It also remains in the Deck, with
  // the kept monster still on the field, when the second activation is refused, which leaves the
  // turn limit as the reason.
  board.Place(me, LOCATION_DECK, kOddEyes);
  board.Place(me, LOCATION_DECK, Plain{});
  // The Field Spell itself is not among the cards it can trade; the offer holds the player's two
  // monsters.
  board.Activate(field).Offering({traded, kept}).Choose({traded}).Choose({wanted}).Resolve();
  EXPECT_TRUE(traded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(field));

  // Once the Field Spell has left, its target stays.
  Board gone;
  Card left = gone.Place(me, LOCATION_FZONE, kField);
  Card target = gone.Place(me, LOCATION_MZONE);
  gone.Place(me, LOCATION_DECK, kOddEyes);
  gone.Activate(left).Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
}

// The shield's search is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(OddEyes, TheShieldsSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card shield = board.Place(opponent, LOCATION_PZONE, kShield);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_PENDULUM, .attack = 1500});
  // Inspect looks at link 1 after it has been activated and before a card is picked. One card to
  // the hand from the Deck must be declared there, with PLAYER_0 in the player's place although
  // the Deck concerned is the opponent's.
  board.EndTurn()
      .Trigger(shield)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

// What the Returner, the Supreme Dragon and the Field Spell add to the hand is chosen at resolution
// and declared for no player: here the cards are the opponent's.
TEST(OddEyes, WhatIsAddedAtResolutionIsDeclaredForNoPlayer) {
  // This builds the check for a given place. The inner function copies the place because it is
  // called later, when the chain is inspected and the outer call has long returned.
  auto none = [](Location places) {
    return [=] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, places); };
  };
  {
    Board board({.turn_player = opponent});
    Card returner = board.Place(opponent, LOCATION_PZONE, kReturner);
    Card discarded = board.Place(opponent, LOCATION_HAND);
    board.Place(opponent, LOCATION_EXTRA,
                {.type = TYPE_EFFECT | TYPE_PENDULUM, .race = RACE_DRAGON}, kFaceup);
    // The discard is scripted before Inspect because it is paid on activation, and the card to add
    // comes after it because it is chosen on resolution; the declaration is read in between.
    board.Activate(returner, 0)
        .Choose({discarded})
        .Inspect(none(LOCATION_EXTRA))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card supreme = board.Place(opponent, LOCATION_HAND, kSupreme);
    board.Place(opponent, LOCATION_DECK,
                {.type = TYPE_EFFECT | TYPE_PENDULUM, .race = RACE_DRAGON, .level = 8});
    board.Activate(supreme, 1).Inspect(none(LOCATION_DECK)).ChooseAny().Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, kField);
    Card traded = board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_DECK, kOddEyes);
    board.Activate(field).Choose({traded}).Inspect(none(LOCATION_DECK)).ChooseAny().Resolve();
  }
}

}  // namespace
