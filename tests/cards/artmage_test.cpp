/*
 * Tries out scripted cards on small boards: a test places cards, scripts a play as a chain of
 * calls with the expected answers in order, runs it with Resolve and reads the result. Plain cards
 * serve as targets and decoys. Helper functions register the effects a scene needs, such as a
 * negation, a cost or a Fusion Summon. Tests of a once-per-turn limit often place fresh cards
 * after the first use, so that a refusal is not due to a missing target.
 */
#include "board.h"

namespace {

constexpr Passcode kCanvas = 1122030, kExchange = 17719582, kGallery = 21720439;
constexpr Passcode kVeil = 23599634, kApprentice = 23829452, kMaestro = 27184601;
constexpr Passcode kMaster = 74733322, kPartner = 53589300;
const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_ARTMAGE}};
const Plain kMemberFusion = {.type = TYPE_EFFECT | TYPE_FUSION, .setcodes = {SET_ARTMAGE}};
// A Synchro and a Fusion Monster without the set code. The pair probes the locks, which bar the
// first from the Extra Deck and leave the second free.
const Plain kExtraMonster = {.type = TYPE_EFFECT | TYPE_SYNCHRO};
const Plain kFusionMonster = {.type = TYPE_EFFECT | TYPE_FUSION};

// A face-up card of the opponent's whose effect can be used only to begin a chain.
Card ChainStarter(Board& board, CardType type) {
  Card card = board.Place(opponent, LOCATION_MZONE, {.type = type});
  // During a chain the condition fails, so this cannot be a response. It lets a test see whether
  // the opponent may act in the moment after a summon.
  Quick(card, LOCATION_MZONE)
      .SetCondition([](const Call&) { return Duel::GetCurrentChain() == 0; })
      .Does(action::Recover(100))
      .Register();
  return card;
}

// A face-up Trap of the opponent's that negates any activation.
Card Negator(Board& board) {
  Card card = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Quick(card, LOCATION_SZONE, EVENT_CHAINING).Does(action::NegateActivation()).Register();
  return card;
}

// The master, with an effect that sends a card as its cost.
Card Master(Board& board, Player player = me, Passcode code = kMaster) {
  Card master = board.Place(player, LOCATION_MZONE, code);
  // The cost takes an Artmage card from the hand and the operation is empty, so the card sent as
  // cost is what moves. A caller may pass another code to put the same effect on a different card.
  Ignition(master, LOCATION_MZONE)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND, [](Card c) { return c.IsSetCard(SET_ARTMAGE); })))
      .SetOperation({})
      .Register();
  return master;
}

// A spell of the player's that Fusion Summons as it resolves.
Card FusionSpell(Board& board, Player player = me) {
  Card spell = board.Place(player, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  return spell;
}

// ---- The canvas

TEST(Artmage, TheCanvasMaySearchTheListedMonsterAndIsOnePerTurn) {
  for (bool yes : {true, false}) {
    Board board;
    Card canvas = board.Place(me, LOCATION_HAND, kCanvas);
    Card medius = board.Place(me, LOCATION_DECK, CARD_MEDIUS_THE_PURE);
    Play play = board.Activate(canvas, 0);
    (yes ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(medius.IsLocation(LOCATION_HAND), yes);
    // A fresh copy is refused after either answer: activating the canvas uses up the turn whether
    // or not the search is taken.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCanvas), 0));
  }
}

TEST(Artmage, TheCanvasAsksNothingWithoutTheMonsterInTheDeck) {
  Board board;
  Card canvas = board.Place(me, LOCATION_HAND, kCanvas);
  board.Place(me, LOCATION_DECK, kMember);
  // No Yes or No is scripted: kMember is not the listed monster, so no question should come.
  board.Activate(canvas, 0).Resolve();
  EXPECT_TRUE(canvas.IsOnField());
}

TEST(Artmage, TheCanvasMakesAMonsterAnArtmageOnlyAsFusionMaterial) {
  Board board;
  Card canvas = board.Place(me, LOCATION_SZONE, kCanvas, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, {});
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, {});
  Card medius = board.Place(me, LOCATION_HAND, CARD_MEDIUS_THE_PURE);
  Card maestro = board.Place(me, LOCATION_EXTRA, kMaestro);
  Card spell = FusionSpell(board);
  // Refused for lack of materials; the same spell is accepted below once the monster bears the
  // mark.
  EXPECT_FALSE(board.CanActivate(spell));
  board.Activate(canvas, 1).Choose({monster}).Resolve();
  // The mark counts only where Fusion Material is judged, so a plain check for the set code still
  // says no.
  EXPECT_FALSE(monster.IsSetCard(SET_ARTMAGE));
  EXPECT_FALSE(board.CanActivate(canvas, 1));
  board.Activate(spell).Choose({monster, medius}).Resolve();
  EXPECT_TRUE(maestro.IsFusionSummoned());
}

TEST(Artmage, TheCanvasMarksNothingOnATargetTurnedFacedown) {
  Board board;
  Card canvas = board.Place(me, LOCATION_SZONE, kCanvas, {.position = POS_FACEUP});
  Card monster = board.Place(me, LOCATION_MZONE, {});
  // The target is turned over before the effect resolves, and a face-down monster takes no mark.
  board.Activate(canvas, 1)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(monster.IsHasEffect(EFFECT_ADD_SETCODE));
}

TEST(Artmage, TheCanvasTakesTheMastersPlaceWhenAnEffectDestroysIt) {
  Board board;
  Card canvas = board.Place(me, LOCATION_SZONE, kCanvas, {.position = POS_FACEUP});
  Card master = board.Place(me, LOCATION_MZONE, kMaster);
  // The opponent destroys, but the question goes to the canvas's controller, hence By(me). In the
  // next test that player is also the destroyer and no By is needed.
  board.Destroy(opponent, master).By(me).Yes().Resolve();
  EXPECT_TRUE(master.IsOnField());
  EXPECT_TRUE(canvas.IsLocation(LOCATION_GRAVE));
}

TEST(Artmage, TheCanvasMayLetTheMasterGo) {
  Board board;
  board.Place(me, LOCATION_SZONE, kCanvas, {.position = POS_FACEUP});
  Card master = board.Place(me, LOCATION_MZONE, kMaster);
  board.Destroy(me, master).No().Resolve();
  EXPECT_FALSE(master.IsOnField());
}

TEST(Artmage, TheCanvasGuardsOnlyYourFaceupMasterFromEffects) {
  struct Case {
    const char* name;
    Player controller;
    Position position;
    Passcode code;
    bool battle;
  };
  // Each row breaks one condition of the replacement: controller, face-up position, name,
  // destruction by effect. No answer is scripted, as the question must not come up.
  for (auto [name, controller, position, code, battle] :
       {Case{"the opponent's", opponent, POS_FACEUP_ATTACK, kMaster, false},
        {"face-down", me, POS_FACEDOWN_DEFENSE, kMaster, false},
        {"another monster", me, POS_FACEUP_ATTACK, kPartner, false},
        {"by battle", me, POS_FACEUP_ATTACK, kMaster, true}}) {
    SCOPED_TRACE(name);
    Board board;
    Card canvas = board.Place(me, LOCATION_SZONE, kCanvas, {.position = POS_FACEUP});
    Card master = board.Place(controller, LOCATION_MZONE, code, {.position = position});
    if (battle) {
      board.Attack(master, board.Place(opponent, LOCATION_MZONE, {.attack = 5000})).Resolve();
    } else {
      board.Destroy(opponent, master).Resolve();
    }
    EXPECT_FALSE(master.IsOnField());
    EXPECT_TRUE(canvas.IsOnField());
  }
}

// ---- The exchange

TEST(Artmage, TheExchangeTradesAnArtmageForTheOpponentsMonsterNegated) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kExchange);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  // Face-down, so it is no candidate for the return, and member is taken without a choice.
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_GRAVE, {});
  // The opponent's five monster zones are full, so the effect must find its room on your side of
  // the field.
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.Activate(spell).Choose({theirs}).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_HAND));
  ASSERT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me));
  EXPECT_TRUE(theirs.IsDisabled());
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, kExtraMonster)));
  // A face-up Artmage is back and a monster still lies in the opponent's Graveyard, so the second
  // copy has what it needs and is refused by the limit.
  board.Place(me, LOCATION_MZONE, kMember);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kExchange)));
}

TEST(Artmage, TheExchangeStillSummonsWhenTheReturnedMonsterGoesToTheExtraDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kExchange);
  Card member = board.Place(me, LOCATION_MZONE, kMemberFusion);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, {});
  board.Activate(spell).Resolve();
  // A Fusion Monster returned to the hand goes to the Extra Deck instead. The effect must count
  // that as returned, or the summon that depends on it would be skipped.
  EXPECT_TRUE(member.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

TEST(Artmage, TheExchangeDoesNothingIfTheArtmageCannotLeave) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kExchange);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, {});
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(member, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

TEST(Artmage, TheExchangeIsBarredBySummonsFromTheExtraDeckOtherThanFusions) {
  for (bool fusion : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kExchange);
    board.Place(me, LOCATION_MZONE, kMember);
    board.Place(opponent, LOCATION_GRAVE, {});
    Card extra = board.Place(me, LOCATION_EXTRA, fusion ? kFusionMonster : kExtraMonster);
    // The summon comes before the activation, so the restriction looks back over the turn: a
    // Fusion Monster passes, a Synchro Monster bars the card.
    board.SummonByEffect(extra).Resolve();
    EXPECT_EQ(board.CanActivate(spell), fusion);
  }
}

TEST(Artmage, TheExchangeNeedsAnArtmageOnTheField) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kExchange);
  // One monster lacks the set code and the other is face-down, so neither meets the condition,
  // though a target lies in the Graveyard.
  board.Place(me, LOCATION_MZONE, {});
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_GRAVE, {});
  EXPECT_FALSE(board.CanActivate(spell));
}

// ---- The recoveries

TEST(Artmage, TheRecoveriesAnswerACostOfTheMastersEffect) {
  struct Case {
    Passcode card;
    CardType kind;
  };
  // The exchange fetches a Spell and the gallery a Trap. Each is the sole card in the hand, so the
  // master's cost has to take it.
  for (auto [card, kind] : {Case{kExchange, TYPE_SPELL}, {kGallery, TYPE_TRAP}}) {
    Board board;
    Card master = Master(board);
    Card sent = board.Place(me, LOCATION_HAND, card);
    Card wanted = board.Place(me, LOCATION_REMOVED, {.type = kind, .setcodes = {SET_ARTMAGE}},
                              {.position = POS_FACEUP});
    // Two decoys that each miss one condition: this one is of the other kind, the next is banished
    // face-down.
    board.Place(me, LOCATION_GRAVE,
                {.type = kind == TYPE_SPELL ? TYPE_TRAP : TYPE_SPELL, .setcodes = {SET_ARTMAGE}});
    board.Place(me, LOCATION_REMOVED, {.type = kind, .setcodes = {SET_ARTMAGE}},
                {.position = POS_FACEDOWN});
    board.Activate(master).Trigger(sent).Choose({wanted}).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    // The lock on the Extra Deck comes with the recovery too, not just with the cards' main
    // effects.
    EXPECT_FALSE(
        Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, kExtraMonster)));
  }
}

TEST(Artmage, TheRecoveriesIgnoreCostsOfOtherCards) {
  Board board;
  Card other = Master(board, me, kPartner);
  board.Place(me, LOCATION_HAND, kExchange);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_ARTMAGE}});
  board.Activate(other).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Artmage, TheRecoveriesIgnoreSendsThatAreNoCost) {
  Board board;
  Card master = board.Place(me, LOCATION_MZONE, kMaster);
  Card sent = board.Place(me, LOCATION_HAND, kGallery);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP, .setcodes = {SET_ARTMAGE}});
  // Registered by hand, since the helper Master sends the card as a cost. Here the right monster
  // sends it, but while resolving and by effect.
  Ignition(master, LOCATION_MZONE)
      .SetOperation([sent](const Call&) { Duel::SendtoGrave(sent, REASON_EFFECT); })
      .Register();
  board.Activate(master).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

// ---- The gallery

TEST(Artmage, TheGallerySummonsAnArtmageOfANewNameInDefense) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kGallery);
  board.Place(me, LOCATION_MZONE, kApprentice);
  Card named = board.Place(me, LOCATION_DECK, kApprentice);
  Card fresh = board.Place(me, LOCATION_DECK, kMember);
  board.Fill(opponent, LOCATION_MZONE, 2);
  // Offering lists fresh alone: named shares its name with the apprentice already on the field.
  board.Activate(trap).Offering({fresh}).Resolve();
  EXPECT_TRUE(fresh.IsPosition(POS_FACEUP_DEFENSE) && fresh.IsControler(me));
  EXPECT_TRUE(named.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, kExtraMonster)));
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_ARTMAGE}});
  // Now it is four monsters against two, so the count still favours the gallery when its second
  // copy is refused.
  board.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kGallery)));
}

TEST(Artmage, TheGalleryNeedsTheOpponentToHaveMoreMonsters) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kGallery);
  board.Place(me, LOCATION_MZONE, {});
  board.Place(me, LOCATION_DECK, kMember);
  board.Place(opponent, LOCATION_MZONE, {});
  // One against one is not enough; a second opposing monster makes it two against one, and the
  // same trap becomes usable.
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(opponent, LOCATION_MZONE, {});
  EXPECT_TRUE(board.CanActivate(trap));
}

TEST(Artmage, TheGalleryKnowsTheNamesOfYourSpellsAndTrapsToo) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kGallery);
  board.Place(me, LOCATION_SZONE, kCanvas, {.position = POS_FACEUP});
  // The deck's one card bears the canvas's code, and the face-up canvas in the Spell and Trap zone
  // is enough to rule it out. One monster against none meets the other condition.
  board.Place(me, LOCATION_DECK, {.code = kCanvas});
  board.Place(opponent, LOCATION_MZONE, {});
  EXPECT_FALSE(board.CanActivate(trap));
}

// ---- The veil

TEST(Artmage, TheVeilSummonsAndGuardsTheTurnsFusionSummons) {
  Board board;
  Card veil = board.Place(me, LOCATION_SZONE, kVeil);
  Card copy = board.Place(me, LOCATION_SZONE, kVeil);
  board.Place(me, LOCATION_DECK, kMember);
  Card medius = board.Place(me, LOCATION_DECK, CARD_MEDIUS_THE_PURE);
  board.Activate(veil).Choose({medius}).Resolve();
  EXPECT_TRUE(medius.IsLocation(LOCATION_MZONE));
  Card member = board.Place(me, LOCATION_HAND, kMember);
  Card maestro = board.Place(me, LOCATION_EXTRA, kMaestro);
  Card spell = FusionSpell(board);
  Card negation = Negator(board);
  Card answer = ChainStarter(board, TYPE_EFFECT);
  // The opponent answers with the negation, yet you go on to pick materials: the activation stood.
  // By(me) hands the script back after the opponent's move. NeverOffering checks that the summon
  // gives the opponent no opening to use answer.
  board.Activate(spell)
      .Respond(negation)
      .By(me)
      .Choose({medius, member})
      .NeverOffering(answer)
      .Resolve();
  EXPECT_TRUE(maestro.IsFusionSummoned());
  // The same card can be used now, which shows that it was able to act and was held back above by
  // the veil's rule.
  EXPECT_TRUE(board.CanActivate(answer)) << "once that chain has ended";
  EXPECT_FALSE(board.CanActivate(veil)) << "its two effects share one count";
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Artmage, TheVeilSetsUpItsRulesEvenWithNothingToSummon) {
  Board board;
  Card veil = board.Place(me, LOCATION_SZONE, kVeil);
  Card member = board.Place(me, LOCATION_DECK, kMember);
  // The deck's one candidate leaves before resolution, so no summon takes place. The Fusion Summon
  // below still survives the negation, so the rules do not hang on the summon.
  board.Activate(veil).Meanwhile([&] { Duel::SendtoGrave(member, REASON_EFFECT); }).Resolve();
  Card medius = board.Place(me, LOCATION_MZONE, CARD_MEDIUS_THE_PURE);
  Card partner = board.Place(me, LOCATION_MZONE, kMember);
  Card maestro = board.Place(me, LOCATION_EXTRA, kMaestro);
  Card negation = Negator(board);
  board.Activate(FusionSpell(board)).Respond(negation).By(me).Choose({medius, partner}).Resolve();
  EXPECT_TRUE(maestro.IsFusionSummoned());
}

TEST(Artmage, TheVeilsGuardIsForYourFusionSummonsAndEndsWithTheTurn) {
  Board board;
  board.Place(me, LOCATION_DECK, kMember);
  board.Activate(board.Place(me, LOCATION_SZONE, kVeil)).Resolve();
  board.EndTurn().Resolve();
  Card spell = FusionSpell(board);
  board.Place(me, LOCATION_MZONE, CARD_MEDIUS_THE_PURE);
  board.Place(me, LOCATION_MZONE, kMember);
  board.Place(me, LOCATION_EXTRA, kMaestro);
  Card negation = Negator(board);
  // The second turn end since the veil was used. It brings your own turn round again, with the
  // guard expired.
  board.EndTurn().Resolve();
  // No materials are scripted: the negation works this time, so the spell does not get as far as
  // asking for them.
  board.Activate(spell).Respond(negation).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_EXTRA), 1);
}

TEST(Artmage, TheVeilFromTheGraveyardReturnsAnArtmageAndDestroys) {
  Board board;
  Card veil = board.Place(me, LOCATION_GRAVE, kVeil);
  Card copy = board.Place(me, LOCATION_GRAVE, kVeil);
  Card member = board.Place(me, LOCATION_MZONE, kMemberFusion);
  board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_MZONE, {});
  // Two choices in order: the Artmage to return, then the opposing card to destroy. Each has a
  // second candidate, so both are asked.
  board.Activate(veil).Choose({member}).Choose({theirs}).Resolve();
  // An Artmage and an opposing card are still on the field, so copy is not short of targets; the
  // use of veil counts against it.
  EXPECT_FALSE(board.CanActivate(copy));
  EXPECT_TRUE(veil.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(member.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kVeil)));
}

TEST(Artmage, TheVeilDestroysNothingIfTheArtmageStayed) {
  Board board;
  Card veil = board.Place(me, LOCATION_GRAVE, kVeil);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  // The Artmage goes to the Graveyard before it can be returned, and the destruction depends on
  // that return.
  board.Activate(veil).Meanwhile([&] { Duel::SendtoGrave(member, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(theirs.IsOnField());
}

TEST(Artmage, TheVeilFromTheGraveyardNeedsAnOpposingCard) {
  Board board;
  Card veil = board.Place(me, LOCATION_GRAVE, kVeil);
  board.Place(me, LOCATION_MZONE, kMember);
  EXPECT_FALSE(board.CanActivate(veil));
}

// ---- The apprentice

TEST(Artmage, TheApprenticeKeepsAllButFusionsInTheExtraDeck) {
  Board board;
  Card apprentice = board.Place(me, LOCATION_MZONE, kApprentice);
  Card synchro = board.Place(me, LOCATION_EXTRA, kExtraMonster);
  // The rule lasts while the apprentice is on the field and ends with its destruction below. The
  // locks of the exchange and the gallery, by contrast, come from effects that have already
  // resolved.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, synchro));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, kFusionMonster)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent,
                                             board.Place(opponent, LOCATION_EXTRA, kExtraMonster)));
  board.Destroy(opponent, apprentice).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, synchro));
}

TEST(Artmage, TheApprenticeFusesItselfInEitherMainPhase) {
  Board board({.turn_player = opponent});
  Card apprentice = board.Place(me, LOCATION_MZONE, kApprentice);
  Card medius = board.Place(me, LOCATION_HAND, CARD_MEDIUS_THE_PURE);
  // Another possible partner for medius, left on the field to show that the apprentice itself is
  // used.
  Card other = board.Place(me, LOCATION_MZONE, kMember);
  Card maestro = board.Place(me, LOCATION_EXTRA, kMaestro);
  // An empty effect of the opponent's gives the apprentice something to respond to in their turn.
  board.Do(opponent, [](const Call&) {}).Respond(apprentice).Choose({apprentice, medius}).Resolve();
  EXPECT_TRUE(maestro.IsFusionSummoned());
  EXPECT_TRUE(other.IsOnField());
  Card second = board.Place(me, LOCATION_MZONE, kApprentice);
  board.Place(me, LOCATION_HAND, CARD_MEDIUS_THE_PURE);
  board.Place(me, LOCATION_EXTRA, kMaestro);
  EXPECT_FALSE(board.CanActivate(second)) << "once per turn";
}

TEST(Artmage, TheApprenticeCannotFuseInTheBattlePhase) {
  Board board;
  Card apprentice = board.Place(me, LOCATION_MZONE, kApprentice);
  board.Place(me, LOCATION_HAND, CARD_MEDIUS_THE_PURE);
  board.Place(me, LOCATION_EXTRA, kMaestro);
  // Accepted first with the same cards in place, so the change of phase is what makes the
  // difference below.
  EXPECT_TRUE(board.CanActivate(apprentice));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(apprentice));
}

TEST(Artmage, TheApprenticeSearchesANewSpellOrTrapWhenItLeavesTheHandOrField) {
  Board board;
  Card apprentice = board.Place(me, LOCATION_HAND, kApprentice);
  Card known = board.Place(me, LOCATION_DECK, kCanvas);
  Card fresh = board.Place(me, LOCATION_DECK, kVeil);
  Card left = board.Place(me, LOCATION_DECK, kExchange);
  // A canvas in the Graveyard makes that name known, so the search leaves out the copy in the
  // deck.
  board.Place(me, LOCATION_GRAVE, kCanvas);
  board.SendToGrave(me, apprentice)
      .Trigger(apprentice)
      .Offering({fresh, left})
      .Choose({fresh})
      .Resolve();
  EXPECT_TRUE(fresh.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(known.IsLocation(LOCATION_DECK));
  // A second copy, leaving from the field this time. left is still a new name and could be
  // fetched, so it would move if the limit did not hold.
  Card second = board.Place(me, LOCATION_MZONE, kApprentice);
  board.Destroy(opponent, second).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK)) << "once per turn";
}

TEST(Artmage, TheApprenticeSearchesNothingWhenMilled) {
  Board board;
  Card apprentice = board.Place(me, LOCATION_DECK, kApprentice);
  board.Place(me, LOCATION_DECK, kVeil);
  board.SendToGrave(me, apprentice).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

// ---- The maestro

TEST(Artmage, TheMaestroTurnsAMonster) {
  struct Case {
    Position from, to;
  };
  // Face-up Attack turns to face-up Defense; a monster in Defense, face-up or face-down, turns to
  // face-up Attack.
  for (auto [from, to] : {Case{POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE},
                          {POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK},
                          {POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK}}) {
    Board board;
    Card maestro = board.Place(me, LOCATION_MZONE, kMaestro, {.position = POS_FACEUP_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {}, {.position = from});
    board.Activate(maestro, 0).Choose({theirs}).Resolve();
    EXPECT_EQ(theirs.GetPosition(), to);
    EXPECT_FALSE(board.CanActivate(maestro, 0));
  }
}

// The maestro and two more monsters, three Types in all, in the opponent's turn. board must stay
// the first member: members are initialised in order of declaration, and the others are placed on
// it.
struct Stage {
  Board board{{.turn_player = opponent}};
  Card maestro = board.Place(me, LOCATION_MZONE, kMaestro);
  Card second = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  Card third = board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
};

TEST(Artmage, TheMaestroNegatesAnActivationOnTheOpponentsField) {
  Stage s;
  Card trap = s.board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  s.board.Activate(trap).Respond(s.maestro, 1).Resolve();
  // Still 8000, so the gain of 500 was negated. The second trap below goes through and makes it
  // 8500.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  Card another = s.board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  s.board.Activate(another).NeverOffering(s.maestro).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500) << "once per turn";
}

TEST(Artmage, TheMaestroNeedsThreeTypesAndAnActivationOnTheField) {
  struct Case {
    const char* name;
    Race third;
    Location from;
    Player by;
  };
  // Each row breaks one condition. In the first, a Dragon, a Spellcaster and the maestro make just
  // two Types, so the maestro must share one of them.
  for (auto [name, third, from, by] :
       {Case{"two Types", RACE_SPELLCASTER, LOCATION_SZONE, opponent},
        {"from the hand", RACE_WARRIOR, LOCATION_HAND, opponent},
        {"my own", RACE_WARRIOR, LOCATION_SZONE, me}}) {
    SCOPED_TRACE(name);
    Board board({.turn_player = by});
    Card maestro = board.Place(me, LOCATION_MZONE, kMaestro);
    board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
    board.Place(me, LOCATION_MZONE, {.race = third});
    Card card = from == LOCATION_HAND ? board.Place(by, LOCATION_HAND, {.type = TYPE_EFFECT})
                                      : board.PlaceQuick(by, TYPE_SPELL, action::Recover(500));
    if (from == LOCATION_HAND) Quick(card, LOCATION_HAND).Does(action::Recover(500)).Register();
    board.Activate(card).NeverOffering(maestro).Resolve();
    EXPECT_EQ(Duel::GetLP(by), 8500);
  }
}

TEST(Artmage, TheMaestroBringsBackTheListedMonsterWhenDestroyed) {
  Board board;
  Card maestro = board.Place(me, LOCATION_MZONE, kMaestro);
  Card banished = board.Place(me, LOCATION_REMOVED, CARD_MEDIUS_THE_PURE, {.position = POS_FACEUP});
  board.Place(me, LOCATION_REMOVED, CARD_MEDIUS_THE_PURE, {.position = POS_FACEDOWN});
  board.Destroy(opponent, maestro).Trigger(maestro).Offering({banished}).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_MZONE));
}

TEST(Artmage, TheMaestroBringsNothingBackUnlessFusionSummoned) {
  Board board;
  // Marked as Special Summoned but not as Fusion Summoned. The test above leaves this value out
  // and gets the effect, so it is the manner of the summon that decides.
  Card maestro = board.Place(me, LOCATION_MZONE, kMaestro, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Place(me, LOCATION_HAND, CARD_MEDIUS_THE_PURE);
  board.Destroy(opponent, maestro).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// The Apprentice's search and the Maestro's summon are declared for no player: here the cards are
// the opponent's.
TEST(Artmage, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board;
    Card apprentice = board.Place(opponent, LOCATION_HAND, kApprentice);
    board.Place(opponent, LOCATION_DECK, kVeil);
    // Inspect sits after the trigger and before the resolution, where the declaration can be read.
    // The user is the opponent, so a declaration made for the card's user would not match
    // PLAYER_0.
    board.SendToGrave(opponent, apprentice)
        .Trigger(apprentice)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board;
    Card maestro = board.Place(opponent, LOCATION_MZONE, kMaestro);
    board.Place(opponent, LOCATION_HAND, CARD_MEDIUS_THE_PURE);
    board.Destroy(me, maestro)
        .Trigger(maestro)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK | LOCATION_REMOVED);
        })
        .Resolve();
  }
}

// What is recovered or summoned at resolution is declared for no player, whoever uses the card:
// here its user is the opponent.
TEST(Artmage, TheRecoveriesAndSummonsAreDeclaredForNoPlayer) {
  // The first element names std::pair, which gives the list its type; the second can then be bare
  // braces.
  for (auto [card, kind] : {std::pair(kExchange, TYPE_SPELL), {kGallery, TYPE_TRAP}}) {
    SCOPED_TRACE(card);
    Board board({.turn_player = opponent});
    Card master = Master(board, opponent);
    Card sent = board.Place(opponent, LOCATION_HAND, card);
    Card wanted = board.Place(opponent, LOCATION_REMOVED, {.type = kind, .setcodes = {SET_ARTMAGE}},
                              {.position = POS_FACEUP});
    // The declaration is inspected before the card is chosen, and it names both places although
    // wanted is banished.
    board.Activate(master)
        .Trigger(sent)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE | LOCATION_REMOVED);
        })
        .Choose({wanted})
        .Resolve();
  }
  // Shared by the two summons below, which must declare the same: one card, no player, from the
  // deck.
  auto from_deck = [] {
    ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK);
  };
  {
    SCOPED_TRACE("the gallery's summon");
    Board board({.turn_player = opponent});
    Card trap = board.Place(opponent, LOCATION_SZONE, kGallery);
    board.Place(opponent, LOCATION_MZONE, kApprentice);
    board.Place(opponent, LOCATION_DECK, kMember);
    // Meets the gallery's condition with the sides swapped: two monsters on your field against the
    // one of its user.
    board.Fill(me, LOCATION_MZONE, 2);
    board.Activate(trap).Inspect(from_deck).Resolve();
  }
  {
    SCOPED_TRACE("the veil's summon");
    Board board({.turn_player = opponent});
    Card veil = board.Place(opponent, LOCATION_SZONE, kVeil);
    board.Place(opponent, LOCATION_DECK, CARD_MEDIUS_THE_PURE);
    board.Activate(veil).Inspect(from_deck).Resolve();
  }
}

}  // namespace
