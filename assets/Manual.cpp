/*
 * Holds the user's manual as one raw string literal and hands it out as bytes for writing to disk.
 * The raw-string delimiter lets the page carry quotes, parentheses and markup exactly as written,
 * with nothing escaped. The Japanese text goes out as the bytes the literal holds, which the
 * header and the page's charset tag both call UTF-8. The page's toolbar table and its table of
 * data file names are plain text, so they change only when this literal is edited.
 */
#include "Manual.h"

namespace assetgen {

namespace {

// Kept as one literal so the manual reads top to bottom like the page it becomes.
constexpr char kManual[] = R"html(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>Velmorine Ver 1.10 説明書</title>
<style>
body { font-family: "IPAPGothic", sans-serif; max-width: 44em; margin: 1.5em auto; padding: 0 1em;
       line-height: 1.7; color: #3c2a22; background: #f6f1e7; }
h1 { color: #aa4068; border-bottom: 2px solid #ea6c8c; }
h2 { color: #7a4e8a; margin-top: 1.6em; }
table { border-collapse: collapse; }
td, th { border: 1px solid #c8b8a0; padding: 0.2em 0.6em; text-align: left; }
code { background: #fff; padding: 0 0.2em; }
</style>
</head>
<body>
<h1>Velmorine（べるもりね）Ver 1.10</h1>
<p>べるもりね・みるねちゃん。デスクトップの片隅に小さな窓を開いて、女の子の「みるね」が立っています。
ときどきまばたきをしたり、本を読んだり、コーヒーを持ってきてくれたりします。
話しかけると吹き出しと声でお返事します。ちょっとした秘書の仕事もこなします。</p>

<h2>みるねのようす</h2>
<ul>
<li>ふだんはまばたきをしながら立っています。</li>
<li>ひまなときは本を取り出して読んだり、ページをめくったりします。</li>
<li>コーヒーを持ってきてくれることもあります。</li>
<li>笑ったり、うるうるしたり、すねたり、びっくりしたり、表情がいろいろ変わります。</li>
<li>せりふは体の上の吹き出しに表示され、声が登録されていれば声でもしゃべります。</li>
</ul>

<h2>話しかけかた</h2>
<ul>
<li><b>左クリック</b>：みるねの上で左クリックすると話しかけメニューが開きます。
「やあ！」「あのさあ・・・」などを選ぶと、みるねが答えます。</li>
<li><b>右クリック</b>：システムメニューが開きます。設定、各機能の呼び出し、終了などはここから行います。</li>
</ul>

<h2>ツールバー</h2>
<p>ツールバーには次のボタンがあります。入・切りのあるボタンは、入のあいだ明るい色で表示されます。</p>
<table>
<tr><th>ボタン</th><th>はたらき</th></tr>
<tr><td>タスクトレイ</td><td>みるねをタスクトレイにしまいます。</td></tr>
<tr><td>メモ帳</td><td>メモ帳を開きます。</td></tr>
<tr><td>スケジュール帳</td><td>一週間のスケジュール帳を開きます。</td></tr>
<tr><td>音のオン・オフ</td><td>声や効果音を鳴らすかどうかを切り替えます。</td></tr>
<tr><td>ランチャー</td><td>登録したプログラムや文書を開くランチャーを出します。</td></tr>
<tr><td>カウントダウンタイマー</td><td>タイマーを開きます。</td></tr>
</table>

<h2>秘書機能</h2>
<dl>
<dt>時報</dt><dd>毎正時にチャイムで時刻をお知らせします。</dd>
<dt>コール</dt><dd>指定した時刻になると、みるねが呼んでくれます。</dd>
<dt>タイマー</dt><dd>カウントダウンタイマーです。時間がたつとお知らせします。</dd>
<dt>スケジュール帳</dt><dd>一週間の予定を曜日ごとに書いておけます。時刻を入れた予定は、その時刻にお知らせします。</dd>
<dt>メモ帳</dt><dd>Ａ～Ｇの七ページのメモ帳です。</dd>
<dt>ランチャー</dt><dd>よく使うプログラムや文書を登録して、すぐに開けます。</dd>
</dl>

<h2>おしゃべりボット Ｐｏｃｏｔｏｎａ</h2>
<p>文を入力すると、Ｐｏｃｏｔｏｎａが返事をします。知らない言葉には、返事を教えてあげることができます。
教えた内容は辞書に保存され、次からはその返事を使います。</p>

<h2>声・絵・テーマ曲の登録</h2>
<p>みるねの声（せりふごとの音声ファイル）、表示する絵、テーマ曲を自分で登録できます。</p>

<h2>データファイル</h2>
<p>設定や書いた内容はプログラムのフォルダにある次のファイルに保存されます。
ほかのパソコンに移すときは、これらのファイルもいっしょにコピーしてください。</p>
<table>
<tr><th>ファイル</th><th>内容</th></tr>
<tr><td><code>User07.vlm</code></td><td>設定</td></tr>
<tr><td><code>Koe07.vlm</code></td><td>声の一覧</td></tr>
<tr><td><code>chat.vlm</code></td><td>Ｐｏｃｏｔｏｎａのデータ</td></tr>
<tr><td><code>Dic.vlm</code></td><td>Ｐｏｃｏｔｏｎａの辞書（教えた返事）</td></tr>
<tr><td><code>sch.vlm</code>、<code>schtime.vlm</code></td><td>スケジュール帳の予定と時刻</td></tr>
<tr><td><code>Memo07A.vlm</code> ～ <code>Memo07G.vlm</code></td><td>メモ帳の各ページ</td></tr>
<tr><td><code>Launcher.vlm</code></td><td>ランチャーの登録</td></tr>
<tr><td><code>Gazou07.vlm</code></td><td>登録した絵</td></tr>
<tr><td><code>Music07.vlm</code></td><td>登録したテーマ曲</td></tr>
</table>

<h2>終わりかた</h2>
<p>右クリックのシステムメニューから終了できます。</p>
</body>
</html>
)html";

} // namespace

// QByteArray's const char * constructor copies up to the first NUL, here the literal's terminator,
// so the result holds the page without a trailing zero byte; each call makes a fresh copy.
QByteArray manualHtml() { return QByteArray(kManual); }

} // namespace assetgen
